// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MAZORA_SANITIZED is defined when this file is compiled with
// AddressSanitizer, so that long tests can take a smaller workload there.

#if defined(__SANITIZE_ADDRESS__)
#define MAZORA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAZORA_SANITIZED 1
#endif
#endif
