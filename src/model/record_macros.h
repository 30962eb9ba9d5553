// Code generated from a record's field list. Each record lists its keys once, in table order, as
// KEPT(Type, key, member) for a key held in a member and CHECKED(Type, key) for a key that is only
// kind-checked; these macros turn that list into members, the reading table, the map form,
// equality and view roles, so the 157 keys of an order entry are written in one place only.
// Inside a record's .cpp the macros expect `Record` to name the record type.
#pragma once

#include "record_table.h"

#include <QByteArray>
#include <QList>

#define TABIVO_MEMBER(Type, key, member) ::tabivo::fields::Type member{};
#define TABIVO_NO_MEMBER(Type, key)

#define TABIVO_READ_SLOT(Type, key, member)                                \
    {#key, ::tabivo::model::kindOf<::tabivo::fields::Type>(),              \
     [](Record &r, const ::tabivo::model::Scalar &v, std::string_view k) { \
         ::tabivo::model::readField(r.member, v, k);                       \
     },                                                                    \
     [](Record &r, ::tabivo::json::Element v, std::string_view k) { ::tabivo::model::readField(r.member, v, k); }},
#define TABIVO_CHECK_SLOT(Type, key)                                                          \
    {#key, ::tabivo::model::kindOf<::tabivo::fields::Type>(),                                 \
     [](Record &, const ::tabivo::model::Scalar &v, std::string_view k) {                     \
         ::tabivo::model::checkKind(::tabivo::model::kindOf<::tabivo::fields::Type>(), v, k); \
     },                                                                                       \
     [](Record &, ::tabivo::json::Element v, std::string_view k) {                            \
         ::tabivo::model::checkKind(::tabivo::model::kindOf<::tabivo::fields::Type>(), v, k); \
     }},

#define TABIVO_READ_DEFAULT(Type, key, member) ::tabivo::model::applyReadDefault(record.member);
#define TABIVO_SAME(Type, key, member) &&::tabivo::model::sameField(a.member, b.member)
#define TABIVO_TO_JSON(Type, key, member) object.emplace_back(#key, ::tabivo::model::toJson(member));
#define TABIVO_ROLE_NAME(Type, key, member) QByteArrayLiteral(#member),
#define TABIVO_ROLE_VALUE(Type, key, member) [](const Record &r) { return ::tabivo::model::toVariant(r.member); },
#define TABIVO_COUNT(...) +1

namespace tabivo::model {
// Defaults of one record type beyond the common ones, applied after reading; specialised by a
// record's .cpp before TABIVO_DEFINE_RECORD.
template<typename Record>
void applyRecordDefaults(Record &)
{
}
} // namespace tabivo::model

#define TABIVO_SKIP(...)

// The functions every record declares; the definitions come from TABIVO_DEFINE_RECORD.
#define TABIVO_RECORD_FUNCTIONS(Name)                                                              \
    /* Reads the record from a JSON object; throws RecordError when a value has the wrong kind. */ \
    static Name fromJson(::tabivo::json::Element object);                                          \
    static Name fromJson(const ::tabivo::json::Value &object);                                     \
    /* Member names of the kept fields, in table order (the role names of list models). */         \
    static const QList<QByteArray> &fieldNames();                                                  \
    /* The kept field at `index` of fieldNames(), as view data. */                                 \
    QVariant fieldValue(int index) const;                                                          \
    friend bool operator==(const Name &a, const Name &b);

#define TABIVO_DEFINE_RECORD(Name, FIELDS)                                                                    \
    namespace {                                                                                               \
    using Record = Name;                                                                                      \
    const ::tabivo::model::RecordTable<Name> &readingTable()                                                  \
    {                                                                                                         \
        static const ::tabivo::model::RecordTable<Name> table({FIELDS(TABIVO_READ_SLOT, TABIVO_CHECK_SLOT)}); \
        return table;                                                                                         \
    }                                                                                                         \
    void applyReadDefaults(Name &record)                                                                      \
    {                                                                                                         \
        FIELDS(TABIVO_READ_DEFAULT, TABIVO_SKIP)                                                              \
        ::tabivo::model::applyRecordDefaults(record);                                                         \
    }                                                                                                         \
    using RoleValue = QVariant (*)(const Name &);                                                             \
    const RoleValue kRoleValues[] = {FIELDS(TABIVO_ROLE_VALUE, TABIVO_SKIP)};                                 \
    }                                                                                                         \
    Name Name::fromJson(::tabivo::json::Element object)                                                       \
    {                                                                                                         \
        Name record = readingTable().read(object);                                                            \
        applyReadDefaults(record);                                                                            \
        return record;                                                                                        \
    }                                                                                                         \
    Name Name::fromJson(const ::tabivo::json::Value &object)                                                  \
    {                                                                                                         \
        Name record = readingTable().read(object);                                                            \
        applyReadDefaults(record);                                                                            \
        return record;                                                                                        \
    }                                                                                                         \
    const QList<QByteArray> &Name::fieldNames()                                                               \
    {                                                                                                         \
        static const QList<QByteArray> names{FIELDS(TABIVO_ROLE_NAME, TABIVO_SKIP)};                          \
        return names;                                                                                         \
    }                                                                                                         \
    QVariant Name::fieldValue(int index) const                                                                \
    {                                                                                                         \
        if (index < 0 || index >= int(std::size(kRoleValues)))                                                \
            return {};                                                                                        \
        return kRoleValues[index](*this);                                                                     \
    }                                                                                                         \
    bool operator==(const Name &a, const Name &b)                                                             \
    {                                                                                                         \
        return true FIELDS(TABIVO_SAME, TABIVO_SKIP);                                                         \
    }

// Records that are also written back (order headers and entries): building by key and the map form.
#define TABIVO_MAP_FUNCTIONS(Name)                                                                  \
    /* A record from any subset of fields given by key, e.g. on({{"quantity", 2.0}}); fields not */ \
    /* given stay empty (date-times too). Throws RecordError for an unknown key or a wrong kind. */ \
    static Name on(const ::tabivo::json::Object &fields);                                           \
    /* Every key in table order, empty fields as null. */                                           \
    ::tabivo::json::Value toMap() const;                                                            \
    /* The JSON text of toMap(): keys in table order, reals always with a decimal point. */         \
    std::string toJsonText() const;

#define TABIVO_DEFINE_MAP_FORM(Name, FIELDS)                  \
    Name Name::on(const ::tabivo::json::Object &fields)       \
    {                                                         \
        return readingTable().assign(fields, true);           \
    }                                                         \
    ::tabivo::json::Value Name::toMap() const                 \
    {                                                         \
        ::tabivo::json::Object object;                        \
        object.reserve(0 FIELDS(TABIVO_COUNT, TABIVO_COUNT)); \
        FIELDS(TABIVO_TO_JSON, TABIVO_SKIP)                   \
        return ::tabivo::json::Value(std::move(object));      \
    }                                                         \
    std::string Name::toJsonText() const                      \
    {                                                         \
        return ::tabivo::json::write(toMap());                \
    }
