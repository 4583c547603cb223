// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// Days since 1899-12-30, the time of day as the fraction (1970-01-01 is day 25569).
using TDateTime = double;

} // namespace tabrix
