/*
 * Checks file access and child processes against real files. Names typed in any case are matched
 * to names on disk. A save goes through links, keeps permissions and access control lists, and can
 * leave a numbered backup, while a target that is no writable ordinary file is refused with an
 * error that names it. A child program is judged by its exit status, and the dialogue's line width
 * is checked last.
 */
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/child_program.h"
#include "support/program_test.h"

namespace tavelind {
namespace {
namespace fs = std::filesystem;

using FileSystem = ProgramTest;

TEST_F(FileSystem, NamesAreFoundAsTypedFirstAndThenInAnyCase) {
    // The plain file dos matches the typed directory exactly but cannot hold Q, so DOS is taken
    // instead. BOTH.DAT has no exact match, and of the two candidates Both.dat wins, the first in
    // byte order.
    folder.reset({{"DOS/Q/STUDY.DAT", "a"}, {"DOS/Q/Both.dat", "b"}, {"DOS/Q/both.dat", "c"}, {"dos", "a file"}});
    EXPECT_EQ(find_file("dos\\q/study.dat"), "DOS/Q/STUDY.DAT");
    EXPECT_EQ(find_file("DOS/Q/both.dat"), "DOS/Q/both.dat");
    EXPECT_EQ(find_file("DOS/Q/BOTH.DAT"), "DOS/Q/Both.dat");
    // Nothing matches c:new.dat, so it stays as typed, and c: is not taken for a drive.
    EXPECT_EQ(find_file("dos/q/../q/c:new.dat"), "DOS/Q/../Q/c:new.dat");
    EXPECT_EQ(find_file(upper_case(folder.path().native()) + "/DOS/q/Study.dat"), folder.path() / "DOS/Q/STUDY.DAT");
}

TEST_F(FileSystem, SavingKeepsLinksAndPermissions) {
    write_file("store/real", "old");
    fs::permissions("store/real", fs::perms(0640));
    fs::create_symlink("store/real", "link");
    disk.save("link", "new");
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(all_files(), (Files{{"link", "new"}, {"store/real", "new"}}));
    EXPECT_EQ(fs::status("store/real").permissions(), fs::perms(0640));
}

TEST_F(FileSystem, BackupsAreNumberedAndAsPrivateAsTheirFile) {
    folder.reset({{"a", "first"}, {"A.BAK", "earlier"}});
    fs::permissions("a", fs::perms(0600));
    // A.BAK differs from a.bak only in case and counts as taken, so the backup moves on to a.bak1.
    EXPECT_EQ(disk.save_with_backup("a", "second"), "a.bak1");
    EXPECT_EQ(all_files(), (Files{{"a", "second"}, {"A.BAK", "earlier"}, {"a.bak1", "first"}}));
    EXPECT_EQ(fs::status("a.bak1").permissions(), fs::perms(0600));
}

std::string access_list(const char* file) {
    std::array<char, 256> list{};
    const ssize_t size = getxattr(file, "system.posix_acl_access", list.data(), list.size());
    // A failed call gives -1, which becomes an empty string just like a file without a list.
    return {list.data(), size > 0 ? static_cast<std::size_t>(size) : 0};
}

TEST_F(FileSystem, AnAccessControlListSurvivesAndNoneIsGained) {
    constexpr __u16 both = ACL_READ | ACL_WRITE;
    const struct {
        posix_acl_xattr_header header{POSIX_ACL_XATTR_VERSION};
        posix_acl_xattr_entry entries[5]{{ACL_USER_OBJ, both, 0},
                                         {ACL_USER, both, getuid()},
                                         {ACL_GROUP_OBJ, 0, 0},
                                         {ACL_MASK, both, 0},
                                         {ACL_OTHER, 0, 0}};
    } one_named_user;
    folder.reset({{"shared", "old"}, {"dir/private", "old"}});
    if (setxattr("shared", "system.posix_acl_access", &one_named_user, sizeof one_named_user, 0) != 0) {
        ASSERT_EQ(errno, ENOTSUP);
        GTEST_SKIP() << "This file system has no access control lists.";
    }
    const std::string list = access_list("shared");
    disk.save("shared", "new");
    disk.save_with_backup("shared", "newer");
    EXPECT_EQ(access_list("shared"), list);
    EXPECT_EQ(access_list("shared.bak"), list);

    // A file created in dir now inherits this default list, so a save that makes a new file there
    // has to drop it again.
    ASSERT_EQ(setxattr("dir", "system.posix_acl_default", &one_named_user, sizeof one_named_user, 0), 0);
    disk.save("dir/private", "new");
    EXPECT_EQ(access_list("dir/private"), "");
}

TEST_F(FileSystem, OneWithoutAccessControlListsStopsNoSave) {
    class WithoutLists final : public Disk {
        ssize_t sys_getxattr(const Path& /*path*/, const char* /*name*/, char* /*value*/,
                             std::size_t /*size*/) override {
            errno = ENOTSUP;
            return -1;
        }
    };
    write_file("a", "old");
    WithoutLists().save("a", "new");
    EXPECT_EQ(read_file("a"), "new");
}

TEST_F(FileSystem, WhatIsNoWritableOrdinaryFileIsRefusedByName) {
    write_file("locked", "old");
    write_protect("locked");
    mkfifo("pipe", 0600);
    fs::create_symlink("loop", "loop");
    for (const char* name : {"locked", "pipe", "loop", "nowhere/file"}) {
        EXPECT_THAT([&] { disk.save(name, "new"); }, testing::ThrowsMessage<FileError>(HasSubstr(name)));
    }
    EXPECT_THROW(disk.read("pipe"), FileError);
    // The eleven characters include a zero byte, at which a C call would stop and open locked
    // instead.
    EXPECT_THROW(disk.read(std::string("locked\0.dat", 11)), FileError);
    EXPECT_EQ(disk.read("missing"), std::nullopt);
    fs::remove("loop");
    EXPECT_EQ(all_files(), (Files{{"locked", "old"}}));
}

TEST_F(FileSystem, ChildProgramsGetTheirArgumentsUntouched) {
    write_script("child", R"(printf '[%s]' "$@" >arguments; exit $#)");
    // The script exits with its number of arguments: two count as failure, none as success.
    EXPECT_FALSE(run_child("child", {"a b", "$(x);*"}));
    EXPECT_EQ(read_file("arguments"), "[a b][$(x);*]");
    EXPECT_TRUE(run_child("child", {}));
    EXPECT_THROW(run_child("arguments", {}), FileError);
}

TEST(DialogueLine, AnItemThatWouldReachColumn80StartsANewLine) {
    ScriptedConsole console("typed\r\nlast");
    const std::string long_item(75, 'a');
    // The first item ends at column 76 and -5 at 79, which still fits; 100, with its blank for the
    // sign, would need 81.
    console.say(long_item, -5);
    console.say(long_item, 100);
    EXPECT_EQ(console.screen, " " + long_item + " -5\n " + long_item + "\n  100\n");
    EXPECT_EQ(console.read(), "typed");
}

}  // namespace
}  // namespace tavelind
