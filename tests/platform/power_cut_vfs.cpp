/*
 * Stands between SQLite and the platform's default VFS and plays a power cut at a chosen write.
 * Calls are passed on to the real files, while each named path keeps its last durable contents and
 * a log of the changes since. A write or truncation goes through change(), which counts it and, on
 * the planned turn, has cutThePower() put back what a disk could hold and end the process. A
 * successful xSync empties a path's log. The state hangs on g, which install() creates, so it has
 * to run before SQLite opens its files.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/random/Random.h"
#include "tests/platform/PowerCutVfs.h"

namespace ll::test {

namespace {

constexpr std::int64_t kSector = 512;

struct Op {
  enum Kind { Write, Truncate, Delete } kind;
  std::int64_t offset = 0;  // Write: where; Truncate: the new size
  std::string bytes;
};

// A file's contents as a disk could hold them.
struct Image {
  // Tells a missing file from an empty one: writeImage removes the first and creates the second.
  bool exists = false;
  std::string bytes;

  // keep is how many leading bytes of a Write land; the other kinds ignore it.
  void apply(const Op& op, std::size_t keep) {
    switch (op.kind) {
      case Op::Write:
        exists = true;
        // An earlier write may have been lost, so the gap is filled with zeros: 512 bytes at 4096
        // on an empty image make 4608, the first 4096 zero.
        if (bytes.size() < size_t(op.offset) + keep) bytes.resize(size_t(op.offset) + keep, '\0');
        std::memcpy(bytes.data() + op.offset, op.bytes.data(), keep);
        break;
      case Op::Truncate:
        exists = true;
        bytes.resize(size_t(op.offset), '\0');
        break;
      case Op::Delete:
        exists = false;
        bytes.clear();
        break;
    }
  }
};

// What is known about one path since its last sync.
struct PathState {
  bool dirty = false;            // written since the last sync
  bool createdUnsynced = false;  // made by this run and never synced: a cut may take it away
  Image durable;                 // valid while dirty
  std::vector<Op> ops;           // since `durable`
};

struct Vfs {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  sqlite3_io_methods methods{};
  PowerCutVfs::Plan plan;
  std::function<void(const std::string&)> onSync;
  std::int64_t writes = 0;
  // Open files hold pointers to these entries, which a std::map keeps in place as others are
  // added; none is erased, so a log outlives its closed file.
  std::map<std::string, PathState> paths;
};
Vfs* g = nullptr;

struct File {
  // Has to come first, as SQLite's sqlite3_file pointer is cast to File and back.
  sqlite3_file base;
  PathState* state;  // null for a file with no name
  std::string* path;
  // The real VFS's file lies straight after this one, in the space szOsFile asked SQLite for.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* asFile(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

Image readImage(const std::string& path) {
  Image image;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return image;
  image.exists = true;
  char buf[65536];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) image.bytes.append(buf, size_t(n));
  ::close(fd);
  return image;
}

void writeImage(const std::string& path, const Image& image) {
  if (!image.exists) {
    ::unlink(path.c_str());
    return;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  for (size_t done = 0; done < image.bytes.size();) {
    ssize_t n = ::write(fd, image.bytes.data() + done, image.bytes.size() - done);
    if (n <= 0) std::abort();
    done += size_t(n);
  }
  ::close(fd);
}

// Before the first change since a sync: what the disk holds now is durable.
void beginChange(PathState& st, const std::string& path) {
  if (st.dirty) return;
  st.dirty = true;
  // Read before the change is passed on. A file made by this run and never synced counts as
  // absent, so a cut can remove it.
  st.durable = st.createdUnsynced ? Image{} : readImage(path);
  st.ops.clear();
}

[[noreturn]] void cutThePower() {
  Random random(g->plan.seed);
  for (auto& [path, st] : g->paths) {
    if (!st.dirty) continue;
    Image image = st.durable;
    if (g->plan.loss == PowerCutVfs::Loss::RandomPart) {
      for (const Op& op : st.ops) {
        // Later changes are still tried, so a newer write can survive an older one, as on a disk
        // that reorders.
        if (random.range(0, 2) == 0) continue;  // never reached the disk
        std::size_t keep = op.bytes.size();
        // A 4096-byte write has 8 sectors, so a torn one keeps a multiple of 512 bytes from its
        // front; writes of one sector or less are not torn.
        if (op.kind == Op::Write && keep > size_t(kSector) && random.range(0, 4) == 0)
          keep = size_t(kSector) * size_t(random.range(0, int(keep / size_t(kSector))));  // torn at a sector
        image.apply(op, keep);
      }
    }
    writeImage(path, image);
  }
  // _exit runs no destructors or exit handlers, which could otherwise let SQLite write over the
  // images just put back.
  _exit(g->plan.exitCode);
}

// Counts a change and cuts the power when its turn has come, before the
// change reaches the file (in the harsher mode it may have, in part).
void change(File* f, Op op) {
  ++g->writes;
  if (f->state) {
    // Comes before the push, since beginChange empties the log when it starts a new one.
    beginChange(*f->state, *f->path);
    f->state->ops.push_back(std::move(op));
  }
  // Counting starts at 1, so cutAtWrite 3 lets two changes through and cuts on the third; 0 never
  // cuts.
  if (g->plan.cutAtWrite > 0 && g->writes == g->plan.cutAtWrite) cutThePower();
}

int xClose(sqlite3_file* f) {
  File* file = asFile(f);
  int rc = file->real()->pMethods ? file->real()->pMethods->xClose(file->real()) : SQLITE_OK;
  delete file->path;
  return rc;
}
int xRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  return asFile(f)->real()->pMethods->xRead(asFile(f)->real(), buf, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
  File* file = asFile(f);
  change(file, {Op::Write, offset, std::string(static_cast<const char*>(buf), size_t(amount))});
  return file->real()->pMethods->xWrite(file->real(), buf, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  File* file = asFile(f);
  change(file, {Op::Truncate, size, {}});
  return file->real()->pMethods->xTruncate(file->real(), size);
}
int xSync(sqlite3_file* f, int flags) {
  File* file = asFile(f);
  // The real sync comes first: if it fails, the changes stay logged and a cut can still lose them.
  int rc = file->real()->pMethods->xSync(file->real(), flags);
  if (rc == SQLITE_OK && file->state) {
    PathState& st = *file->state;
    if (st.dirty) {
      for (const Op& op : st.ops) st.durable.apply(op, op.bytes.size());
      st.ops.clear();
      st.dirty = false;
    }
    st.createdUnsynced = false;
    if (g->onSync) g->onSync(*file->path);
  }
  return rc;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return asFile(f)->real()->pMethods->xFileSize(asFile(f)->real(), size);
}
int xLock(sqlite3_file* f, int level) { return asFile(f)->real()->pMethods->xLock(asFile(f)->real(), level); }
int xUnlock(sqlite3_file* f, int level) { return asFile(f)->real()->pMethods->xUnlock(asFile(f)->real(), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
  return asFile(f)->real()->pMethods->xCheckReservedLock(asFile(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
  return asFile(f)->real()->pMethods->xFileControl(asFile(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) { return asFile(f)->real()->pMethods->xSectorSize(asFile(f)->real()); }
int xDeviceCharacteristics(sqlite3_file* f) {
  return asFile(f)->real()->pMethods->xDeviceCharacteristics(asFile(f)->real());
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return asFile(f)->real()->pMethods->xShmMap(asFile(f)->real(), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return asFile(f)->real()->pMethods->xShmLock(asFile(f)->real(), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { asFile(f)->real()->pMethods->xShmBarrier(asFile(f)->real()); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
  return asFile(f)->real()->pMethods->xShmUnmap(asFile(f)->real(), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return asFile(f)->real()->pMethods->xFetch(asFile(f)->real(), offset, amount, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  return asFile(f)->real()->pMethods->xUnfetch(asFile(f)->real(), offset, p);
}

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = asFile(f);
  // Null until the open succeeds: SQLite calls xClose even after a failed xOpen if this is set.
  file->base.pMethods = nullptr;
  file->state = nullptr;
  file->path = nullptr;
  bool existed = true;
  if (name) {
    int res = 0;
    // Asked before the open, which may create the file.
    g->real->xAccess(g->real, name, SQLITE_ACCESS_EXISTS, &res);
    existed = res != 0;
  }
  int rc = g->real->xOpen(g->real, name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  if (name) {
    file->path = new std::string(name);
    PathState& st = g->paths[*file->path];
    // A dirty path that is missing may have been deleted without a sync; its old contents can come
    // back after a cut, so it is not marked as new.
    if (!existed && !st.dirty) st.createdUnsynced = true;
    file->state = &st;
  }
  file->base.pMethods = &g->methods;
  return SQLITE_OK;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir) {
  auto it = g->paths.find(name);
  if (it != g->paths.end()) {
    PathState& st = it->second;
    // Has to read the old contents before xDelete below removes them. A delete is logged but does
    // not count towards cutAtWrite.
    beginChange(st, name);
    st.ops.push_back({Op::Delete, 0, {}});
    // With syncDir the delete is taken as durable at once, so nothing is left for a cut to undo.
    if (syncDir) {
      st.dirty = false;
      st.ops.clear();
    }
  }
  return g->real->xDelete(g->real, name, syncDir);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return g->real->xAccess(g->real, name, flags, out); }
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g->real->xFullPathname(g->real, name, n, out);
}
void* vDlOpen(sqlite3_vfs*, const char* name) { return g->real->xDlOpen(g->real, name); }
void vDlError(sqlite3_vfs*, int n, char* out) { g->real->xDlError(g->real, n, out); }
void (*vDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return g->real->xDlSym(g->real, h, sym); }
void vDlClose(sqlite3_vfs*, void* h) { g->real->xDlClose(g->real, h); }
int vRandomness(sqlite3_vfs*, int n, char* out) { return g->real->xRandomness(g->real, n, out); }
int vSleep(sqlite3_vfs*, int us) { return g->real->xSleep(g->real, us); }
int vCurrentTime(sqlite3_vfs*, double* out) { return g->real->xCurrentTime(g->real, out); }
int vGetLastError(sqlite3_vfs*, int n, char* out) { return g->real->xGetLastError(g->real, n, out); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g->real->xCurrentTimeInt64(g->real, out); }

}  // namespace

void PowerCutVfs::install(const Plan& plan, std::function<void(const std::string& path)> onSync) {
  if (!g) {
    g = new Vfs;
    // Looked up before registering below; afterwards the default would be this VFS, and calls
    // would loop.
    g->real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& v = g->vfs;
    v.iVersion = 2;
    v.szOsFile = int(sizeof(File)) + g->real->szOsFile;
    v.mxPathname = g->real->mxPathname;
    v.zName = "powercut";
    v.xOpen = vOpen;
    v.xDelete = vDelete;
    v.xAccess = vAccess;
    v.xFullPathname = vFullPathname;
    v.xDlOpen = vDlOpen;
    v.xDlError = vDlError;
    v.xDlSym = vDlSym;
    v.xDlClose = vDlClose;
    v.xRandomness = vRandomness;
    v.xSleep = vSleep;
    v.xCurrentTime = vCurrentTime;
    v.xGetLastError = vGetLastError;
    v.xCurrentTimeInt64 = vCurrentTimeInt64;
    sqlite3_io_methods& m = g->methods;
    m.iVersion = 3;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = xWrite;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    m.xShmMap = xShmMap;
    m.xShmLock = xShmLock;
    m.xShmBarrier = xShmBarrier;
    m.xShmUnmap = xShmUnmap;
    m.xFetch = xFetch;
    m.xUnfetch = xUnfetch;
    // The 1 makes it the default, so databases opened without naming a VFS go through it.
    if (sqlite3_vfs_register(&g->vfs, 1) != SQLITE_OK) std::abort();
  }
  // A later call only swaps the plan and callback and restarts the count; the paths and their logs
  // stay.
  g->plan = plan;
  g->onSync = std::move(onSync);
  g->writes = 0;
}

std::int64_t PowerCutVfs::writes() { return g ? g->writes : 0; }

}  // namespace ll::test
