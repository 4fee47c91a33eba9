/*
 * Saves a batch of byte buffers in four passes over one list: plan each output, make and fill its
 * temp file, overwrite the targets that must be written in place, then rename the temps. plans[i]
 * belongs to outputs[i] and carries the resolved target, the chosen route and the temp name from
 * pass to pass. The helpers hand errno values upwards, and the functions below the anonymous
 * namespace turn them into exceptions through ThrowFileError. CheckOutput runs the planning step
 * alone, for one path.
 */
#include "model/FileWriter.h"

#include <algorithm>
#include <cerrno>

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

struct Plan {
    std::string target;   // the links followed
    bool inPlace = false; // a folder the user may not write
    // Not empty means a temp file that a failure still has to remove.
    std::string tempPath; // the new file, once made
};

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
    // Clearing each name makes a second run harmless, and outputs without a temp file are skipped.
    const auto removeTemps = [&] {
        for (Plan& plan : plans)
            if (!plan.tempPath.empty()) {
                files.Remove(plan.tempPath);
                plan.tempPath.clear();
            }
    };
    const auto fail = [&](std::size_t i, int err, const std::string& path) {
        removeTemps();
        if (failed)
            *failed = i;
        ThrowFileError(files, err, path);
    };

    // All outputs are planned before the first file is made: if the third of three is a folder,
    // nothing on disk has changed yet.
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
        // Recorded before the bytes are written, so that a failed write finds the temp file in
        // removeTemps.
        plan.tempPath = tempPath;
        if (const int err = WriteAndClose(files, handle, outputs[i].bytes))
            fail(i, err, plan.target);
    }
    // Writes in place last: only their own file can suffer from a failure.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Plan& plan = plans[i];
        if (!plan.inPlace)
            continue;
        FileSystem::Handle handle = -1;
        if (const int err = files.OpenInPlace(plan.target, handle))
            fail(i, err, plan.target);
        if (const int err = WriteAndClose(files, handle, outputs[i].bytes))
            fail(i, err, plan.target);
    }
    // The renames wait for the in-place writes: if one of those fails, no temp file has replaced
    // its target yet and all of them can still be removed.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        Plan& plan = plans[i];
        if (plan.tempPath.empty())
            continue;
        if (const int err = files.Rename(plan.tempPath, plan.target))
            fail(i, err, plan.target);
        // The temp name is gone after the rename, so a later failure must not try to remove it.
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
