// Every kind of target the program may be asked to write: the result, the
// message, the bytes that arrive, the mode and owner, and that nothing is
// left behind. Each write runs in a child process of its own, so that a
// file size limit, a lost privilege or a fatal signal stays there.
#include "platform/file_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "tests/support/outcome.h"

namespace {

// Sizes of the two exports: the window's PNG and the screen's CSV.
QByteArray contentOfSize(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
  return bytes;
}

const QByteArray kOld = "old contents\n";

QByteArray readFile(const std::string& path) {
  QByteArray bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return "(cannot open)";
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
  ::close(fd);
  return bytes;
}

void writePlain(const std::string& path, const QByteArray& bytes, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
  ::close(fd);
  ::chmod(path.c_str(), mode);
}

std::set<std::string> entries(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    ::closedir(d);
  }
  return names;
}

// Who the child writes as: the test's own user, or a user without
// privileges (root drops to nobody; anyone else is one already).
enum class As { Self, Unprivileged };

struct Outcome {
  std::optional<QString> error;
  int signal = 0;  // the child died of it
};

// Runs writeFile(path, content) in a child with the file size limited to
// sizeLimit bytes (0: no limit) and, when stdoutFd >= 0, that as its
// standard output.
Outcome writeInChild(const QByteArray& path, const QByteArray& content, As as, rlim_t sizeLimit, int stdoutFd) {
  int channel[2];
  if (::pipe(channel) != 0) return {QStringLiteral("pipe failed"), 0};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::umask(022);
    if (stdoutFd >= 0) ::dup2(stdoutFd, STDOUT_FILENO);
    if (stdoutFd == -2) ::close(STDOUT_FILENO);
    if (as == As::Unprivileged && ::geteuid() == 0) {
      const passwd* nobody = ::getpwnam("nobody");
      if (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
          ::setuid(nobody->pw_uid) != 0) {
        _exit(3);
      }
    }
    if (sizeLimit > 0) {
      // The signal is left as it is: the routine itself must not die of it.
      const rlimit limit{sizeLimit, sizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    const std::optional<QString> error = errorOf(platform::writeFile(path, content));
    if (error) {
      const QByteArray message = error->toUtf8();
      (void)!::write(channel[1], message.constData(), message.size());
    }
    _exit(error ? 1 : 0);
  }
  ::close(channel[1]);
  QByteArray message;
  char buffer[1024];
  ssize_t n;
  while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) message.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return {std::nullopt, WTERMSIG(status)};
  if (WEXITSTATUS(status) == 3) return {QStringLiteral("could not become nobody"), 0};
  if (WEXITSTATUS(status) == 0) return {};
  return {QString::fromUtf8(message), 0};
}

struct Case {
  const char* name;
  // Makes the target in dir and returns the name to write, relative to dir.
  std::function<std::string(const std::string& dir)> prepare;
  // The message's reason, or nullptr when the write succeeds.
  const char* reason;
  // What must hold afterwards, beside the result and the message.
  std::function<void(const std::string& dir, const QByteArray& content)> check;
  As as = As::Self;
  rlim_t sizeLimit = 0;
  bool rootOnly = false;
};

void expectFile(const std::string& path, const QByteArray& bytes, mode_t mode, uid_t uid, gid_t gid) {
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
  EXPECT_TRUE(S_ISREG(st.st_mode)) << path;
  EXPECT_EQ(st.st_mode & 07777, mode) << path;
  EXPECT_EQ(st.st_uid, uid) << path;
  EXPECT_EQ(st.st_gid, gid) << path;
  EXPECT_EQ(readFile(path), bytes) << path;
}

mode_t typeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A user and group other than the test's, for owners that must be kept:
// nobody where root may give files away, the test's own otherwise.
uid_t otherUid() { return ::geteuid() == 0 ? 65534 : ::geteuid(); }
gid_t otherGid() { return ::geteuid() == 0 ? 65534 : ::getegid(); }

std::string oldFile(const std::string& dir, const char* name, mode_t mode, uid_t uid, gid_t gid) {
  const std::string path = dir + "/" + name;
  writePlain(path, kOld, mode);
  if (::lchown(path.c_str(), uid, gid) != 0) ADD_FAILURE() << "chown " << path;
  ::chmod(path.c_str(), mode);  // after chown, which clears set-user-ID
  return name;
}

// A folder of the given mode and owner holding a link, lesson.csv, of the
// given owner, to a file of the test's user in a folder of its own.
std::string sharedFolderLink(const std::string& dir, mode_t mode, uid_t folderOwner, uid_t linkOwner) {
  ::mkdir((dir + "/own").c_str(), 0700);
  oldFile(dir + "/own", "marks.csv", 0600, ::geteuid(), ::getegid());
  ::symlink((dir + "/own/marks.csv").c_str(), (dir + "/lesson.csv").c_str());
  if (::lchown((dir + "/lesson.csv").c_str(), linkOwner, linkOwner) != 0) ADD_FAILURE() << "lchown";
  if (::chown(dir.c_str(), folderOwner, folderOwner) != 0) ADD_FAILURE() << "chown";
  ::chmod(dir.c_str(), mode);
  return "lesson.csv";
}

const Case kCases[] = {
    {"new name", [](const std::string&) { return std::string("new.png"); }, nullptr,
     [](const std::string& dir, const QByteArray& content) {
       expectFile(dir + "/new.png", content, 0644, ::geteuid(), ::getegid());
     }},
    {"regular file, mode 0640, someone else's",
     [](const std::string& dir) { return oldFile(dir, "old.csv", 0640, otherUid(), otherGid()); }, nullptr,
     [](const std::string& dir, const QByteArray& content) {
       expectFile(dir + "/old.csv", content, 0640, otherUid(), otherGid());
     }},
    {"set-user-ID file of another owner",
     [](const std::string& dir) { return oldFile(dir, "tool", 04755, 65534, 65534); }, nullptr,
     [](const std::string& dir, const QByteArray& content) { expectFile(dir + "/tool", content, 04755, 65534, 65534); },
     As::Self, 0, true},
    {"read-only file, without privileges",
     [](const std::string& dir) {
       ::chown(dir.c_str(), 65534, 65534);
       return oldFile(dir, "old.csv", 0444, 65534, 65534);
     },
     "brak uprawnień",
     [](const std::string& dir, const QByteArray&) { expectFile(dir + "/old.csv", kOld, 0444, 65534, 65534); },
     As::Unprivileged, 0, true},
    {"writable file in a folder that is not, without privileges",
     [](const std::string& dir) { return oldFile(dir, "old.csv", 0666, 65534, 65534); },
     "brak uprawnień do zapisu w folderze",
     [](const std::string& dir, const QByteArray&) { expectFile(dir + "/old.csv", kOld, 0666, 65534, 65534); },
     As::Unprivileged, 0, true},
    {"link to a regular file",
     [](const std::string& dir) {
       oldFile(dir, "real.csv", 0600, ::geteuid(), ::getegid());
       ::symlink("real.csv", (dir + "/link.csv").c_str());
       return std::string("link.csv");
     },
     nullptr,
     [](const std::string& dir, const QByteArray& content) {
       EXPECT_EQ(typeOf(dir + "/link.csv"), S_IFLNK) << "the link stays a link";
       char target[64] = {};
       ::readlink((dir + "/link.csv").c_str(), target, sizeof target - 1);
       EXPECT_STREQ(target, "real.csv");
       expectFile(dir + "/real.csv", content, 0600, ::geteuid(), ::getegid());
     }},
    {"link to nothing",
     [](const std::string& dir) {
       ::symlink("gone.csv", (dir + "/link.csv").c_str());
       return std::string("link.csv");
     },
     "dowiązanie symboliczne prowadzi do pliku, którego nie ma",
     [](const std::string& dir, const QByteArray&) { EXPECT_EQ(typeOf(dir + "/link.csv"), S_IFLNK); }},
    {"folder",
     [](const std::string& dir) {
       ::mkdir((dir + "/folder").c_str(), 0755);
       return std::string("folder");
     },
     "to jest folder",
     [](const std::string& dir, const QByteArray&) { EXPECT_TRUE(entries(dir + "/folder").empty()); }},
    {"missing folder", [](const std::string&) { return std::string("missing/x.png"); }, "nie ma takiego folderu",
     [](const std::string&, const QByteArray&) {}},
    {"path through a file",
     [](const std::string& dir) { return oldFile(dir, "old.png", 0644, ::geteuid(), ::getegid()) + "/x.png"; },
     "część ścieżki nie jest folderem",
     [](const std::string& dir, const QByteArray&) {
       expectFile(dir + "/old.png", kOld, 0644, ::geteuid(), ::getegid());
     }},
    {"character device",
     [](const std::string& dir) {
       if (::mknod((dir + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) ADD_FAILURE() << "mknod";
       return std::string("null");
     },
     nullptr,
     [](const std::string& dir, const QByteArray&) {
       struct stat st {};
       ASSERT_EQ(::lstat((dir + "/null").c_str(), &st), 0);
       EXPECT_TRUE(S_ISCHR(st.st_mode)) << "written in place, not replaced";
       EXPECT_EQ(st.st_rdev, makedev(1, 3));
     },
     As::Self, 0, true},
    {"character device that is full",
     [](const std::string& dir) {
       if (::mknod((dir + "/full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) ADD_FAILURE() << "mknod";
       return std::string("full");
     },
     "brak miejsca na dysku",
     [](const std::string& dir, const QByteArray&) { EXPECT_EQ(typeOf(dir + "/full"), S_IFCHR); }, As::Self, 0, true},
    {"socket",
     [](const std::string& dir) {
       const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       std::strncpy(address.sun_path, (dir + "/socket").c_str(), sizeof address.sun_path - 1);
       if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "bind";
       ::close(s);
       return std::string("socket");
     },
     "urządzenie albo gniazdo nie przyjmuje zapisu",
     [](const std::string& dir, const QByteArray&) { EXPECT_EQ(typeOf(dir + "/socket"), S_IFSOCK); }},
    {"full disk, an old file",
     [](const std::string& dir) { return oldFile(dir, "old.csv", 0644, ::geteuid(), ::getegid()); },
     "plik byłby za duży",
     [](const std::string& dir, const QByteArray&) {
       expectFile(dir + "/old.csv", kOld, 0644, ::geteuid(), ::getegid());
     },
     As::Self, 4096},
    {"full disk, a new name", [](const std::string&) { return std::string("new.png"); }, "plik byłby za duży",
     [](const std::string&, const QByteArray&) {}, As::Self, 4096},
    // A class's shared folder, as /tmp: anyone may make a name there, only
    // its owner may remove it.
    {"someone else's link in a sticky folder anyone may write to",
     [](const std::string& dir) { return sharedFolderLink(dir, 01777, ::geteuid(), 65534); },
     "to dowiązanie symboliczne w folderze wspólnym należy do innego użytkownika",
     [](const std::string& dir, const QByteArray&) {
       EXPECT_EQ(typeOf(dir + "/lesson.csv"), S_IFLNK);
       expectFile(dir + "/own/marks.csv", kOld, 0600, ::geteuid(), ::getegid());
     },
     As::Self, 0, true},
    {"the folder owner's link in a sticky folder anyone may write to",
     [](const std::string& dir) { return sharedFolderLink(dir, 01777, 65534, 65534); }, nullptr,
     [](const std::string& dir, const QByteArray& content) {
       expectFile(dir + "/own/marks.csv", content, 0600, ::geteuid(), ::getegid());
     },
     As::Self, 0, true},
    {"someone else's link in a folder anyone may write to, not sticky",
     [](const std::string& dir) { return sharedFolderLink(dir, 0777, ::geteuid(), 65534); }, nullptr,
     [](const std::string& dir, const QByteArray& content) {
       expectFile(dir + "/own/marks.csv", content, 0600, ::geteuid(), ::getegid());
     },
     As::Self, 0, true},
    {"stale temporaries of an earlier crash beside the target",
     [](const std::string& dir) {
       writePlain(dir + "/.lumora-Ab3dEf7h", "stale\n", 0600);
       oldFile(dir, "elsewhere.csv", 0600, ::geteuid(), ::getegid());
       ::symlink("elsewhere.csv", (dir + "/.lumora-linkXYZ0").c_str());
       return oldFile(dir, "old.csv", 0644, ::geteuid(), ::getegid());
     },
     nullptr,
     [](const std::string& dir, const QByteArray& content) {
       expectFile(dir + "/old.csv", content, 0644, ::geteuid(), ::getegid());
       expectFile(dir + "/.lumora-Ab3dEf7h", "stale\n", 0600, ::geteuid(), ::getegid());
       expectFile(dir + "/elsewhere.csv", kOld, 0600, ::geteuid(), ::getegid());
     }},
};

class FileOutput : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    char base[] = "/tmp/lumora-output-XXXXXX";
    ASSERT_NE(::mkdtemp(base), nullptr);
    root_ = base;
    // Someone without privileges may pass through to the cases' folders.
    ::chmod(root_.c_str(), 0755);
  }
  void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }

  std::string newFolder(const std::string& name) {
    const std::string dir = root_ + "/" + name;
    ::mkdir(dir.c_str(), 0755);
    return dir;
  }

  QByteArray content() const { return contentOfSize(GetParam()); }

  std::string root_;
};

TEST_P(FileOutput, EveryKindOfTarget) {
  const QByteArray bytes = content();
  int number = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.rootOnly && ::geteuid() != 0) {
      std::printf("skipped \"%s\": needs root (mknod, chown, or a user to drop to)\n", c.name);
      continue;
    }
    const std::string dir = newFolder("case" + std::to_string(number++));
    const std::string name = c.prepare(dir);
    const std::set<std::string> before = entries(dir);
    const Outcome got = writeInChild(QByteArray::fromStdString(dir + "/" + name), bytes, c.as, c.sizeLimit, -1);
    ASSERT_EQ(got.signal, 0) << "the write died of signal " << got.signal;
    if (c.reason == nullptr) {
      EXPECT_FALSE(got.error) << got.error->toStdString();
    } else {
      ASSERT_TRUE(got.error);
      EXPECT_EQ(*got.error,
                QStringLiteral("nie można zapisać pliku „%1/%2”: %3.")
                    .arg(QString::fromStdString(dir), QString::fromStdString(name), QString::fromUtf8(c.reason)));
    }
    c.check(dir, bytes);
    // Nothing left behind: only the new name may have come.
    std::set<std::string> expected = before;
    if (c.reason == nullptr) expected.insert(name);
    EXPECT_EQ(entries(dir), expected);
  }
}

// A FIFO is written in place and its reader gets every byte.
TEST_P(FileOutput, FifoWithAReader) {
  const std::string dir = newFolder("fifo");
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Both exports fit in a pipe's buffer, so the reader may read afterwards.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const Outcome got = writeInChild(QByteArray::fromStdString(fifo), content(), As::Self, 0, -1);
  ASSERT_EQ(got.signal, 0);
  EXPECT_FALSE(got.error) << got.error->toStdString();
  QByteArray received;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(reader, buffer, sizeof buffer)) > 0) received.append(buffer, n);
  ::close(reader);
  EXPECT_EQ(received, content());
  EXPECT_EQ(typeOf(fifo), S_IFIFO);
  EXPECT_EQ(entries(dir), std::set<std::string>{"fifo"});
}

// "-" is standard output: a pipe gets every byte; a full device and a
// closed descriptor are errors.
TEST_P(FileOutput, StandardOutput) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  Outcome got = writeInChild("-", content(), As::Self, 0, pipe[1]);
  ::close(pipe[1]);
  ASSERT_EQ(got.signal, 0);
  EXPECT_FALSE(got.error) << got.error->toStdString();
  QByteArray received;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(pipe[0], buffer, sizeof buffer)) > 0) received.append(buffer, n);
  ::close(pipe[0]);
  EXPECT_EQ(received, content());
  EXPECT_TRUE(entries(root_).empty()) << "no file named -";

  // A reader that has gone: an error, not the end by SIGPIPE.
  ASSERT_EQ(::pipe(pipe), 0);
  ::close(pipe[0]);
  got = writeInChild("-", content(), As::Self, 0, pipe[1]);
  ::close(pipe[1]);
  ASSERT_EQ(got.signal, 0) << "the write died of signal " << got.signal;
  ASSERT_TRUE(got.error);
  EXPECT_EQ(*got.error, QStringLiteral("nie można pisać na standardowe wyjście: odbiorca zamknął potok."));

  got = writeInChild("-", content(), As::Self, 0, -2);
  ASSERT_TRUE(got.error);
  EXPECT_EQ(*got.error, QStringLiteral("nie można pisać na standardowe wyjście: nie jest otwarte do zapisu."));

  if (::geteuid() != 0) {
    std::printf("skipped standard output on a full device: mknod needs root\n");
    return;
  }
  const std::string full = newFolder("dev") + "/full";
  ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  const int fd = ::open(full.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  got = writeInChild("-", content(), As::Self, 0, fd);
  ::close(fd);
  ASSERT_TRUE(got.error);
  EXPECT_EQ(*got.error, QStringLiteral("nie można pisać na standardowe wyjście: brak miejsca na dysku."));
}

// The write's fsync of its temporary file, held up in a child as a slow disk
// holds it: the child says it has come, then waits for the parent to let it
// go on (a byte), or for ever.
int fsyncReached = -1;
int fsyncReleased = -1;

}  // namespace

extern "C" int fsync(int fd) {
  if (fsyncReached >= 0) {
    const char reached = 1;
    (void)!::write(fsyncReached, &reached, 1);
    fsyncReached = -1;
    char released;
    while (::read(fsyncReleased, &released, 1) < 0 && errno == EINTR) {
    }
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

struct Stalled {
  pid_t child;
  int release;  // a byte here lets the child's fsync go on
};

// Starts writeFile(path, content) in a child, ignoring the signal ignored
// (0: none), and returns once the child is inside the fsync of its
// temporary file.
Stalled stalledWrite(const QByteArray& path, const QByteArray& content, int ignored) {
  int reached[2], released[2];
  if (::pipe(reached) != 0 || ::pipe(released) != 0) return {-1, -1};
  const pid_t child = ::fork();
  if (child == 0) {
    if (ignored != 0) ::signal(ignored, SIG_IGN);
    fsyncReached = reached[1];
    fsyncReleased = released[0];
    const bool written = platform::writeFile(path, content).ok();
    _exit(written ? 0 : 1);
  }
  ::close(reached[1]);
  ::close(released[0]);
  char byte = 0;
  const bool came = ::read(reached[0], &byte, 1) == 1;
  ::close(reached[0]);
  if (!came) ADD_FAILURE() << "the child never reached fsync";
  return {child, released[1]};
}

// A signal that ends the program while a file is written: the temporary file
// goes, the target stays as it was, and the program ends by the signal as
// it would have.
TEST(FileOutputSignals, EndingTheProgramMidWriteLeavesNoTemporary) {
  char base[] = "/tmp/lumora-signals-XXXXXX";
  ASSERT_NE(::mkdtemp(base), nullptr);
  const std::string dir = base;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    for (const bool oldTarget : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (oldTarget ? ", an old file" : ", a new name"));
      const std::string target = dir + "/picture.png";
      if (oldTarget) writePlain(target, kOld, 0644);
      const Stalled write = stalledWrite(QByteArray::fromStdString(target), contentOfSize(22745), 0);
      ASSERT_GT(write.child, 0);
      EXPECT_EQ(entries(dir).size(), oldTarget ? 2u : 1u) << "the temporary file is there while the write runs";
      ::kill(write.child, signal);
      int status = 0;
      ::waitpid(write.child, &status, 0);
      ::close(write.release);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
      EXPECT_EQ(entries(dir), oldTarget ? std::set<std::string>{"picture.png"} : std::set<std::string>{});
      if (oldTarget) {
        EXPECT_EQ(readFile(target), kOld);
      }
      ::unlink(target.c_str());
    }
  }
  // Ignored (as nohup ignores SIGHUP), the signal changes nothing: the
  // write goes on to its end.
  const Stalled write = stalledWrite(QByteArray::fromStdString(dir + "/data.csv"), kOld, SIGHUP);
  ASSERT_GT(write.child, 0);
  ::kill(write.child, SIGHUP);
  (void)!::write(write.release, "", 1);
  int status = 0;
  ::waitpid(write.child, &status, 0);
  ::close(write.release);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(readFile(dir + "/data.csv"), kOld);
  EXPECT_EQ(entries(dir), std::set<std::string>{"data.csv"});
  std::system(("rm -rf '" + dir + "'").c_str());
}

// A PNG of the window and a CSV of the screen.
INSTANTIATE_TEST_SUITE_P(ExportSizes, FileOutput, ::testing::Values(22745, 12394),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param > 20000 ? std::string("Png") : std::string("Csv");
                         });

}  // namespace
