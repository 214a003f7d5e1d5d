#pragma once

#include <QByteArray>
#include <vector>

#include "lesson/task.h"

namespace lesson {

// The teacher's list of a class set, a CSV table in the language spoken:
// a header row, then for each pupil the code as shown (N8E2-GS04), the
// four quantities in their units with '.' as the decimal separator (the
// slit width "a << λ" where the slits are narrow), the hidden quantities by
// their symbols and the tolerance in per cent; UTF-8.
QByteArray taskListCsv(const std::vector<Task>& tasks);

}  // namespace lesson
