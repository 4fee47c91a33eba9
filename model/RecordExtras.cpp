// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RecordExtras.h"

#include <cstring>

namespace {

// Shares one block of extras between copies until one is to be changed. New SharedExtras all start
// on the zeroed block made here, and Edit copies a shared block before handing it out.
const std::shared_ptr<RecordExtras>& ZeroExtras()
{
    static const std::shared_ptr<RecordExtras> zero = std::make_shared<RecordExtras>();
    return zero;
}

template <typename T>
bool SameBytes(const T& a, const T& b)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, a zero's sign and NaNs too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

SharedExtras::SharedExtras() : extras_(ZeroExtras()) {}

RecordExtras& SharedExtras::Edit()
{
    // The static pointer in ZeroExtras counts as a holder too, so the first Edit of a new object
    // copies and the common zero block stays zero.
    if (extras_.use_count() > 1)
        extras_ = std::make_shared<RecordExtras>(*extras_);
    return *extras_;
}

bool SameExtras(const RecordExtras& a, const RecordExtras& b)
{
    return &a == &b || (SameBytes(a.Align1, b.Align1) && SameBytes(a.StoredMouseTable, b.StoredMouseTable) &&
                        SameBytes(a.StoredCatTable, b.StoredCatTable) && SameBytes(a.Align2, b.Align2));
}
