// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "model/FileErrors.h"

namespace {

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

// Sets 'target' only on success, so a caller can tell from an empty target that following the
// links failed.
int LinkTargetOf(FileSystem& files, const std::string& path, std::string& target)
{
    std::string current = path;
    // The bound is inclusive because the last round only has to find a non-link: a chain of 40
    // links passes on the 41st ReadLink, and a chain of 41 gives ELOOP.
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        std::string text;
        bool isLink = false;
        if (const int err = files.ReadLink(current, text, isLink))
            return err;
        if (!isLink) {
            target = current;
            return 0;
        }
        if (text.empty())
            return ENOENT;
        // A relative link text counts from the folder of the link itself, not from the working
        // directory.
        current = text.front() == '/' ? text : FolderOf(current) + "/" + text;
    }
    return ELOOP;
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// 0, or the errno of the failure; a write that takes no byte counts as a full disk.
int WriteAll(FileSystem& files, FileSystem::Handle handle, std::span<const std::uint8_t> bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t done = 0;
        // A write may take only part of the bytes: 10 bytes can go as 4, 4 and 2, each call
        // starting where the last one stopped.
        if (const int err = files.Write(handle, bytes.data() + written, bytes.size() - written, done))
            return err;
        if (done == 0)
            return ENOSPC;
        // The clamp keeps 'written' from passing the size, so the unsigned subtraction above
        // cannot wrap.
        written += std::min(done, bytes.size() - written);
    }
    return 0;
}

// Writes, pushes to disk and closes; 0 or the first failure.
int WriteAndClose(FileSystem& files, FileSystem::Handle handle, std::span<const std::uint8_t> bytes)
{
    int err = WriteAll(files, handle, bytes);
    if (err == 0)
        err = files.Sync(handle);
    // Closed even after a failed write or sync, so the handle is not leaked; the earlier error
    // wins over the one from closing.
    const int closeErr = files.Close(handle);
    return err != 0 ? err : closeErr;
}

// The old bytes of a file written in place, so that it can be given back as it was.
struct InPlaceBackup {
    std::vector<std::uint8_t> start;
    std::uint64_t size = 0;
    bool written = false; // the new bytes are in the file
};

struct Plan {
    std::string target;   // the links followed
    bool inPlace = false; // a folder the user may not write
    std::string tempPath; // the new file, once made
    InPlaceBackup backup;
};

// The first 'count' bytes of 'path', fewer when the file has become shorter.
int ReadStart(FileSystem& files, const std::string& path, std::size_t count, std::vector<std::uint8_t>& bytes)
{
    FileSystem::Handle handle = -1;
    if (const int err = files.OpenRead(path, handle))
        return err;
    bytes.assign(count, 0);
    std::size_t got = 0;
    int err = 0;
    while (got < count) {
        std::size_t done = 0;
        err = files.Read(handle, bytes.data() + got, count - got, done);
        if (err != 0 || done == 0)
            break;
        got += done;
    }
    bytes.resize(got);
    const int closeErr = files.Close(handle);
    return err != 0 ? err : closeErr;
}

// Best effort: the old bytes back over the new ones, and the old length.
void RestoreInPlace(FileSystem& files, const std::string& path, const InPlaceBackup& backup)
{
    FileSystem::Handle handle = -1;
    if (files.OpenInPlace(path, handle) != 0)
        return;
    if (WriteAll(files, handle, backup.start) == 0 && files.Truncate(handle, backup.size) == 0)
        (void)files.Sync(handle);
    (void)files.Close(handle);
}

// Writes 'bytes' over the file itself. Before the first byte is overwritten
// the disk is asked to hold the longer of the two lengths, so a full disk or
// a file-size limit refuses the write while the file is whole; the old bytes
// are kept, so any later failure puts them back.
// A shorter file is cut to its length last, once its bytes are on disk.
int WriteInPlace(FileSystem& files, const std::string& path, std::span<const std::uint8_t> bytes, InPlaceBackup& backup)
{
    FileFacts facts;
    if (const int err = files.Inspect(path, facts))
        return err;
    backup.size = facts.size;
    // The whole old file: once a shorter file is cut, its end is gone too.
    if (const int err = ReadStart(files, path, backup.size, backup.start))
        return err;
    FileSystem::Handle handle = -1;
    if (const int err = files.OpenInPlace(path, handle))
        return err;
    int err = files.Reserve(handle, std::max<std::uint64_t>(bytes.size(), backup.size));
    if (err != 0 && err != EOPNOTSUPP) {
        // A reservation that failed part-way may have lengthened the file.
        (void)files.Truncate(handle, backup.size);
        (void)files.Close(handle);
        return err;
    }
    err = WriteAll(files, handle, bytes);
    if (err == 0)
        err = files.Sync(handle);
    if (err == 0 && bytes.size() < backup.size)
        err = files.Truncate(handle, bytes.size());
    const int closeErr = files.Close(handle);
    if (err == 0)
        err = closeErr;
    if (err != 0)
        RestoreInPlace(files, path, backup);
    backup.written = err == 0;
    return err;
}

// Where an output goes and how; 0 or why it cannot.
int PlanOutput(FileSystem& files, const std::string& path, Plan& plan)
{
    if (const int err = LinkTargetOf(files, path, plan.target))
        return err;
    FileFacts facts;
    const int inspectErr = files.Inspect(plan.target, facts);
    // The target is already set and inPlace stays false, so a missing file is made through a temp
    // file.
    if (inspectErr == ENOENT)
        return 0; // a new file; its folder says whether it may be made
    if (inspectErr != 0)
        return inspectErr;
    if (facts.kind == FileKind::Folder)
        return EISDIR;
    if (facts.kind != FileKind::Regular)
        return errNotRegularFile;
    if (const int err = files.MayWrite(plan.target))
        return err;
    const int folderErr = files.MayWrite(FolderOf(plan.target));
    // Only a permission error picks the in-place route; any other folder error leaves the output
    // on the temp-file route.
    plan.inPlace = folderErr == EACCES || folderErr == EPERM;
    return 0;
}

} // namespace

void WriteFiles(FileSystem& files, const std::vector<FileOutput>& outputs, std::size_t* failed)
{
    std::vector<Plan> plans(outputs.size());
    // Undoes what is not final yet: the new files beside their targets and
    // the files already written in place.
    const auto undo = [&] {
        for (Plan& plan : plans) {
            if (!plan.tempPath.empty()) {
                files.Remove(plan.tempPath);
                plan.tempPath.clear();
            }
            if (plan.backup.written) {
                RestoreInPlace(files, plan.target, plan.backup);
                plan.backup.written = false;
            }
        }
    };
    const auto fail = [&](std::size_t i, int err, const std::string& path) {
        undo();
        if (failed)
            *failed = i;
        ThrowFileError(files, err, path);
    };

    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (const int err = PlanOutput(files, outputs[i].path, plans[i]))
            fail(i, err, plans[i].target.empty() ? outputs[i].path : plans[i].target);

    // Every new file complete on disk before anything takes a file's place.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        Plan& plan = plans[i];
        if (plan.inPlace)
            continue;
        FileSystem::Handle handle = -1;
        std::string tempPath;
        if (const int err = files.CreateTempBeside(plan.target, handle, tempPath))
            fail(i, err, plan.target);
        plan.tempPath = tempPath;
        if (const int err = WriteAndClose(files, handle, outputs[i].bytes))
            fail(i, err, plan.target);
    }
    // Writes in place after the new files, which cost nothing to take back.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        Plan& plan = plans[i];
        if (!plan.inPlace)
            continue;
        if (const int err = WriteInPlace(files, plan.target, outputs[i].bytes, plan.backup))
            fail(i, err, plan.target);
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        Plan& plan = plans[i];
        if (plan.tempPath.empty())
            continue;
        if (const int err = files.Rename(plan.tempPath, plan.target))
            fail(i, err, plan.target);
        plan.tempPath.clear();
    }
}

void CheckOutput(FileSystem& files, const std::string& path)
{
    Plan plan;
    if (const int err = PlanOutput(files, path, plan))
        ThrowFileError(files, err, plan.target.empty() ? path : plan.target);
    // PlanOutput returns 0 for a missing file as well as for a usable one, so the target is
    // inspected again; only a missing one needs its folder tested.
    FileFacts facts;
    if (files.Inspect(plan.target, facts) == ENOENT)
        if (const int err = files.MayWrite(FolderOf(plan.target)))
            ThrowFileError(files, err == ENOENT ? ENOTDIR : err, plan.target);
}

void WriteWholeFile(FileSystem& files, const std::string& path, std::span<const std::uint8_t> bytes)
{
    WriteFiles(files, {FileOutput{path, bytes}});
}

std::string LinkTarget(FileSystem& files, const std::string& path)
{
    std::string target;
    if (const int err = LinkTargetOf(files, path, target))
        ThrowFileError(files, err, path);
    return target;
}

// Compares device and inode where both files exist, so two hard links to one file count as the
// same. If the links of either path cannot be followed, only the spelling is compared.
bool NameTheSameFile(FileSystem& files, const std::string& a, const std::string& b)
{
    std::string targetA, targetB;
    if (LinkTargetOf(files, a, targetA) != 0 || LinkTargetOf(files, b, targetB) != 0)
        return a == b;
    FileFacts factsA, factsB;
    const bool hasA = files.Inspect(targetA, factsA) == 0;
    const bool hasB = files.Inspect(targetB, factsB) == 0;
    if (hasA && hasB)
        return factsA.device == factsB.device && factsA.inode == factsB.inode;
    if (hasA != hasB || NameOf(targetA) != NameOf(targetB))
        return false;
    // Neither target could be inspected and the last names agree, so the folders decide: "x/m.mzr"
    // and "x/../x/m.mzr" match because both folders have one inode.
    FileFacts folderA, folderB;
    if (files.Inspect(FolderOf(targetA), folderA) != 0 || files.Inspect(FolderOf(targetB), folderB) != 0)
        return FolderOf(targetA) == FolderOf(targetB);
    return folderA.device == folderB.device && folderA.inode == folderB.inode;
}
