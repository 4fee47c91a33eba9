// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user the permission tests run as, so that write protection holds for
// them: the tests' own user unless that is root, then "nobody".

#include <optional>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

struct OrdinaryUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

inline bool IsRoot() { return ::geteuid() == 0; }

// Empty when root has no "nobody" to become.
inline std::optional<OrdinaryUser> FindOrdinaryUser()
{
    if (!IsRoot())
        return OrdinaryUser{::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return std::nullopt;
    return OrdinaryUser{nobody->pw_uid, nobody->pw_gid};
}
