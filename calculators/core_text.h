// A text the core wrote (UTF-8) as the windows show it:
//   Text("Лист 17, вариант 5") -> QString «Лист 17, вариант 5»
#pragma once

#include <QString>
#include <string_view>

namespace kalorin::calculators {

inline QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace kalorin::calculators
