// The demo POS's state kept on disk (--state), so a server stopped and started again goes on
// with the same open orders, tables, marks and identifiers, as a real POS does. The file has the
// form of a restaurant data file plus the identifier counters and the kitchen-closed flag. It is
// written whole after each change, to a temporary file that is then renamed over the old one: a
// server killed while writing leaves the previous state, never half of one.
#pragma once

#include "pos_state.h"
#include "restaurant_data.h"

#include <QString>

#include <optional>
#include <string>

namespace tabivo::posdemo {

struct SavedState
{
    RestaurantData data;
    PosState::Counters counters;
    bool kitchenClosed = false;
};

class StateFile
{
public:
    explicit StateFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }

    // What the file holds. Nothing with `error` left empty when there is no file yet; nothing with
    // `error` set when it cannot be read or is not a saved state.
    std::optional<SavedState> load(QString *error) const;

    // Writes the state when it differs from what was last written; false with `error` set when
    // the file could not be written (the previous one then stays as it was).
    bool save(const PosState &state, QString *error);

private:
    QString m_path;
    std::string m_written;
};

// A state made from a saved one: its lists, counters and kitchen flag.
PosState restoredState(SavedState saved);

} // namespace tabivo::posdemo
