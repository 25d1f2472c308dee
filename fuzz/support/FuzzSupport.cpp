// The scratch folder of a fuzz target and the guard around each input. The guard stands in for the
// C library's calls that change the file system or start programs: while an input runs, a change
// anywhere but the scratch folder (or libFuzzer's artifact folder) or a started program aborts the
// run with the call and the path, so that libFuzzer keeps the input.
#include "fuzz/support/FuzzSupport.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

std::atomic<bool> Armed{false};
std::string Scratch;
std::string Artifacts;  // libFuzzer's -artifact_prefix folder, where it keeps crashing inputs

template <typename TFunction>
TFunction* Real(const char* Name) {
    return reinterpret_cast<TFunction*>(dlsym(RTLD_NEXT, Name));
}

std::string FolderOf(int DirFd) {
    char Buffer[PATH_MAX];
    if (DirFd == AT_FDCWD) return getcwd(Buffer, sizeof Buffer) ? Buffer : "/";
    const std::string Link = "/proc/self/fd/" + std::to_string(DirFd);
    const ssize_t Length = readlink(Link.c_str(), Buffer, sizeof Buffer - 1);
    return Length > 0 ? std::string(Buffer, size_t(Length)) : "/";
}

// The place a path names: its deepest existing folder resolved through links, the rest as written.
std::string Resolve(const std::string& Path, bool FollowLast) {
    char Buffer[PATH_MAX];
    if (FollowLast && realpath(Path.c_str(), Buffer)) return Buffer;
    const std::filesystem::path Written(Path);
    const std::filesystem::path Parent = Written.parent_path();
    if (Parent.empty() || Parent == Written) return Path;
    const std::string Folder = realpath(Parent.c_str(), Buffer) ? std::string(Buffer) : Resolve(Parent.string(), true);
    return (std::filesystem::path(Folder) / Written.filename()).lexically_normal().string();
}

bool Below(const std::string& Path, const std::string& Folder) {
    return !Folder.empty() && (Path == Folder || Path.rfind(Folder + "/", 0) == 0);
}

void Check(const char* Call, int DirFd, const char* Path, bool FollowLast = true) {
    if (!Armed || !Path) return;
    const std::string Absolute = Path[0] == '/' ? std::string(Path) : FolderOf(DirFd) + "/" + Path;
    const std::string Place = Resolve(Absolute, FollowLast);
    if (Below(Place, Scratch) || Below(Place, Artifacts) || Place == "/dev/null") return;
    Armed = false;
    std::fprintf(stderr, "==fuzz== %s changes %s, outside the scratch folder %s\n", Call, Place.c_str(), Scratch.c_str());
    std::abort();
}

void Refuse(const char* Call, const char* What) {
    if (!Armed) return;
    Armed = false;
    std::fprintf(stderr, "==fuzz== %s starts %s\n", Call, What ? What : "a program");
    std::abort();
}

bool OpensForWriting(int Flags) { return (Flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0; }
bool OpensForWriting(const char* Mode) { return Mode && std::strpbrk(Mode, "wa+") != nullptr; }

mode_t ModeArgument(int Flags, va_list Arguments) {
    return (Flags & O_CREAT) || (Flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(Arguments, int)) : 0;
}

std::string MakeScratch() {
    const char* Base = std::getenv("TMPDIR");
    std::string Template = std::string(Base && *Base ? Base : "/tmp") + "/fuzz-XXXXXX";
    if (!mkdtemp(Template.data())) {
        std::perror("fuzz: cannot make the scratch folder");
        std::exit(1);
    }
    char Buffer[PATH_MAX];
    return realpath(Template.c_str(), Buffer) ? Buffer : Template;
}

void ReadArtifactFolder(int Count, char** Arguments) {
    const std::string Flag = "-artifact_prefix=";
    for (int I = 1; I < Count; ++I)
        if (std::strncmp(Arguments[I], Flag.c_str(), Flag.size()) == 0) {
            const std::string Prefix = Arguments[I] + Flag.size();
            const std::string Folder = Prefix.substr(0, Prefix.rfind('/') + 1);
            Artifacts = Resolve(Folder.empty() ? "." : Folder, true);
        }
    if (Artifacts.empty()) Artifacts = Resolve(".", true);  // libFuzzer's default: the current folder
}

}  // namespace

const std::string& ScratchFolder() { return Scratch; }

std::string WriteScratchFile(const std::string& Name, const std::uint8_t* Data, std::size_t Size) {
    const std::string Path = Scratch + "/" + Name;
    std::ofstream(Path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(Data), std::streamsize(Size));
    return Path;
}

__attribute__((weak)) void FuzzSetUp() {}

extern "C" int LLVMFuzzerInitialize(int* Count, char*** Arguments) {
    ReadArtifactFolder(*Count, *Arguments);
    Scratch = MakeScratch();
    for (const char* Folder : {"tmp", "home", "config", "cache", "data"})
        std::filesystem::create_directory(Scratch + "/" + Folder);
    setenv("TMPDIR", (Scratch + "/tmp").c_str(), 1);
    setenv("HOME", (Scratch + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Scratch + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (Scratch + "/cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (Scratch + "/data").c_str(), 1);
    FuzzSetUp();
    std::atexit([] {
        Armed = false;
        std::error_code Ignored;
        std::filesystem::remove_all(Scratch, Ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    Armed = true;
    FuzzInput(Data, Size);
    Armed = false;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The guarded calls

extern "C" {

int open(const char* Path, int Flags, ...) {
    va_list Arguments;
    va_start(Arguments, Flags);
    const mode_t Mode = ModeArgument(Flags, Arguments);
    va_end(Arguments);
    if (OpensForWriting(Flags)) Check("open", AT_FDCWD, Path, !(Flags & O_NOFOLLOW));
    return Real<int(const char*, int, ...)>("open")(Path, Flags, Mode);
}

int open64(const char* Path, int Flags, ...) {
    va_list Arguments;
    va_start(Arguments, Flags);
    const mode_t Mode = ModeArgument(Flags, Arguments);
    va_end(Arguments);
    if (OpensForWriting(Flags)) Check("open", AT_FDCWD, Path, !(Flags & O_NOFOLLOW));
    return Real<int(const char*, int, ...)>("open64")(Path, Flags, Mode);
}

int openat(int DirFd, const char* Path, int Flags, ...) {
    va_list Arguments;
    va_start(Arguments, Flags);
    const mode_t Mode = ModeArgument(Flags, Arguments);
    va_end(Arguments);
    if (OpensForWriting(Flags)) Check("openat", DirFd, Path, !(Flags & O_NOFOLLOW));
    return Real<int(int, const char*, int, ...)>("openat")(DirFd, Path, Flags, Mode);
}

int openat64(int DirFd, const char* Path, int Flags, ...) {
    va_list Arguments;
    va_start(Arguments, Flags);
    const mode_t Mode = ModeArgument(Flags, Arguments);
    va_end(Arguments);
    if (OpensForWriting(Flags)) Check("openat", DirFd, Path, !(Flags & O_NOFOLLOW));
    return Real<int(int, const char*, int, ...)>("openat64")(DirFd, Path, Flags, Mode);
}

int creat(const char* Path, mode_t Mode) {
    Check("creat", AT_FDCWD, Path);
    return Real<int(const char*, mode_t)>("creat")(Path, Mode);
}

int creat64(const char* Path, mode_t Mode) {
    Check("creat", AT_FDCWD, Path);
    return Real<int(const char*, mode_t)>("creat64")(Path, Mode);
}

FILE* fopen(const char* Path, const char* Mode) {
    if (OpensForWriting(Mode)) Check("fopen", AT_FDCWD, Path);
    return Real<FILE*(const char*, const char*)>("fopen")(Path, Mode);
}

FILE* fopen64(const char* Path, const char* Mode) {
    if (OpensForWriting(Mode)) Check("fopen", AT_FDCWD, Path);
    return Real<FILE*(const char*, const char*)>("fopen64")(Path, Mode);
}

FILE* freopen(const char* Path, const char* Mode, FILE* Stream) {
    if (OpensForWriting(Mode)) Check("freopen", AT_FDCWD, Path);
    return Real<FILE*(const char*, const char*, FILE*)>("freopen")(Path, Mode, Stream);
}

FILE* freopen64(const char* Path, const char* Mode, FILE* Stream) {
    if (OpensForWriting(Mode)) Check("freopen", AT_FDCWD, Path);
    return Real<FILE*(const char*, const char*, FILE*)>("freopen64")(Path, Mode, Stream);
}

int mkdir(const char* Path, mode_t Mode) {
    Check("mkdir", AT_FDCWD, Path, false);
    return Real<int(const char*, mode_t)>("mkdir")(Path, Mode);
}

int mkdirat(int DirFd, const char* Path, mode_t Mode) {
    Check("mkdirat", DirFd, Path, false);
    return Real<int(int, const char*, mode_t)>("mkdirat")(DirFd, Path, Mode);
}

int rmdir(const char* Path) {
    Check("rmdir", AT_FDCWD, Path, false);
    return Real<int(const char*)>("rmdir")(Path);
}

int unlink(const char* Path) {
    Check("unlink", AT_FDCWD, Path, false);
    return Real<int(const char*)>("unlink")(Path);
}

int unlinkat(int DirFd, const char* Path, int Flags) {
    Check("unlinkat", DirFd, Path, false);
    return Real<int(int, const char*, int)>("unlinkat")(DirFd, Path, Flags);
}

int remove(const char* Path) {
    Check("remove", AT_FDCWD, Path, false);
    return Real<int(const char*)>("remove")(Path);
}

int rename(const char* From, const char* To) {
    Check("rename", AT_FDCWD, From, false);
    Check("rename", AT_FDCWD, To, false);
    return Real<int(const char*, const char*)>("rename")(From, To);
}

int renameat(int FromFd, const char* From, int ToFd, const char* To) {
    Check("renameat", FromFd, From, false);
    Check("renameat", ToFd, To, false);
    return Real<int(int, const char*, int, const char*)>("renameat")(FromFd, From, ToFd, To);
}

int renameat2(int FromFd, const char* From, int ToFd, const char* To, unsigned Flags) {
    Check("renameat2", FromFd, From, false);
    Check("renameat2", ToFd, To, false);
    return Real<int(int, const char*, int, const char*, unsigned)>("renameat2")(FromFd, From, ToFd, To, Flags);
}

int link(const char* From, const char* To) {
    Check("link", AT_FDCWD, To, false);
    return Real<int(const char*, const char*)>("link")(From, To);
}

int linkat(int FromFd, const char* From, int ToFd, const char* To, int Flags) {
    Check("linkat", ToFd, To, false);
    return Real<int(int, const char*, int, const char*, int)>("linkat")(FromFd, From, ToFd, To, Flags);
}

int symlink(const char* Target, const char* Path) {
    Check("symlink", AT_FDCWD, Path, false);
    return Real<int(const char*, const char*)>("symlink")(Target, Path);
}

int symlinkat(const char* Target, int DirFd, const char* Path) {
    Check("symlinkat", DirFd, Path, false);
    return Real<int(const char*, int, const char*)>("symlinkat")(Target, DirFd, Path);
}

int chmod(const char* Path, mode_t Mode) {
    Check("chmod", AT_FDCWD, Path);
    return Real<int(const char*, mode_t)>("chmod")(Path, Mode);
}

int fchmodat(int DirFd, const char* Path, mode_t Mode, int Flags) {
    Check("fchmodat", DirFd, Path, !(Flags & AT_SYMLINK_NOFOLLOW));
    return Real<int(int, const char*, mode_t, int)>("fchmodat")(DirFd, Path, Mode, Flags);
}

int chown(const char* Path, uid_t Owner, gid_t Group) {
    Check("chown", AT_FDCWD, Path);
    return Real<int(const char*, uid_t, gid_t)>("chown")(Path, Owner, Group);
}

int lchown(const char* Path, uid_t Owner, gid_t Group) {
    Check("lchown", AT_FDCWD, Path, false);
    return Real<int(const char*, uid_t, gid_t)>("lchown")(Path, Owner, Group);
}

int fchownat(int DirFd, const char* Path, uid_t Owner, gid_t Group, int Flags) {
    Check("fchownat", DirFd, Path, !(Flags & AT_SYMLINK_NOFOLLOW));
    return Real<int(int, const char*, uid_t, gid_t, int)>("fchownat")(DirFd, Path, Owner, Group, Flags);
}

int truncate(const char* Path, off_t Length) {
    Check("truncate", AT_FDCWD, Path);
    return Real<int(const char*, off_t)>("truncate")(Path, Length);
}

int truncate64(const char* Path, off64_t Length) {
    Check("truncate", AT_FDCWD, Path);
    return Real<int(const char*, off64_t)>("truncate64")(Path, Length);
}

int mkfifo(const char* Path, mode_t Mode) {
    Check("mkfifo", AT_FDCWD, Path, false);
    return Real<int(const char*, mode_t)>("mkfifo")(Path, Mode);
}

int mknod(const char* Path, mode_t Mode, dev_t Device) {
    Check("mknod", AT_FDCWD, Path, false);
    return Real<int(const char*, mode_t, dev_t)>("mknod")(Path, Mode, Device);
}

int utimensat(int DirFd, const char* Path, const struct timespec Times[2], int Flags) {
    if (Path) Check("utimensat", DirFd, Path, !(Flags & AT_SYMLINK_NOFOLLOW));
    return Real<int(int, const char*, const struct timespec*, int)>("utimensat")(DirFd, Path, Times, Flags);
}

int utimes(const char* Path, const struct timeval Times[2]) {
    Check("utimes", AT_FDCWD, Path);
    return Real<int(const char*, const struct timeval*)>("utimes")(Path, Times);
}

int mkstemp(char* Template) {
    Check("mkstemp", AT_FDCWD, Template, false);
    return Real<int(char*)>("mkstemp")(Template);
}

int mkstemp64(char* Template) {
    Check("mkstemp", AT_FDCWD, Template, false);
    return Real<int(char*)>("mkstemp64")(Template);
}

int mkostemp(char* Template, int Flags) {
    Check("mkostemp", AT_FDCWD, Template, false);
    return Real<int(char*, int)>("mkostemp")(Template, Flags);
}

int mkostemp64(char* Template, int Flags) {
    Check("mkostemp", AT_FDCWD, Template, false);
    return Real<int(char*, int)>("mkostemp64")(Template, Flags);
}

int mkstemps(char* Template, int SuffixLength) {
    Check("mkstemps", AT_FDCWD, Template, false);
    return Real<int(char*, int)>("mkstemps")(Template, SuffixLength);
}

char* mkdtemp(char* Template) {
    Check("mkdtemp", AT_FDCWD, Template, false);
    return Real<char*(char*)>("mkdtemp")(Template);
}

int execve(const char* Path, char* const Arguments[], char* const Environment[]) {
    Refuse("execve", Path);
    return Real<int(const char*, char* const*, char* const*)>("execve")(Path, Arguments, Environment);
}

int execv(const char* Path, char* const Arguments[]) {
    Refuse("execv", Path);
    return Real<int(const char*, char* const*)>("execv")(Path, Arguments);
}

int execvp(const char* File, char* const Arguments[]) {
    Refuse("execvp", File);
    return Real<int(const char*, char* const*)>("execvp")(File, Arguments);
}

int posix_spawn(pid_t* Pid, const char* Path, const posix_spawn_file_actions_t* Actions,
                const posix_spawnattr_t* Attributes, char* const Arguments[], char* const Environment[]) {
    Refuse("posix_spawn", Path);
    return Real<int(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*, char* const*,
                    char* const*)>("posix_spawn")(Pid, Path, Actions, Attributes, Arguments, Environment);
}

int posix_spawnp(pid_t* Pid, const char* File, const posix_spawn_file_actions_t* Actions,
                 const posix_spawnattr_t* Attributes, char* const Arguments[], char* const Environment[]) {
    Refuse("posix_spawnp", File);
    return Real<int(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*, char* const*,
                    char* const*)>("posix_spawnp")(Pid, File, Actions, Attributes, Arguments, Environment);
}

pid_t fork() {
    Refuse("fork", nullptr);
    return Real<pid_t()>("fork")();
}

int system(const char* Command) {
    Refuse("system", Command);
    return Real<int(const char*)>("system")(Command);
}

FILE* popen(const char* Command, const char* Mode) {
    Refuse("popen", Command);
    return Real<FILE*(const char*, const char*)>("popen")(Command, Mode);
}

}  // extern "C"
