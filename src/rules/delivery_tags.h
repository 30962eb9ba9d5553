// The delivery companies an order can be checked out to, and how an order's table tag names one:
// "#" + company + " " is written into the tag, and the company a tag names is found by its name.
#pragma once

#include <QString>
#include <QStringList>

namespace tabivo::delivery {

// The fixed list, in the order the company dialog shows it.
const QStringList &companies();

// The company the tag names; of several, the one later in the list. Empty when none.
QString companyInTag(const QString &tag);

// The tag after `company` was chosen: every company the tag names is taken out (its "#" + name
// first, then the bare name), then "#" + company + " " appended. An empty tag becomes just that.
QString tagWithCompany(const QString &tag, const QString &company);

} // namespace tabivo::delivery
