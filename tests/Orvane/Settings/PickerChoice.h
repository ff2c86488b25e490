#pragma once
// A picker's choice made as a person makes it: the entry holding that value selected, then its
// activation, which is what the settings listen to.
#include <QComboBox>

#include <gtest/gtest.h>

#include <cstdint>

namespace orvane::testing {

inline void choose(QComboBox& picker, std::int64_t value) {
    const int index = picker.findData(qint64(value));
    ASSERT_GE(index, 0) << value;
    picker.setCurrentIndex(index);
    emit picker.activated(index);
}

} // namespace orvane::testing
