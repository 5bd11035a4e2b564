// The in-memory side of the SaveStore: a hash map of typed values and the list of keys
// changed since the last flush. Reads and writes never touch the disk.
#include "engine/store/save_store.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/store/save_file.h"

namespace engine {

using store_detail::LoadedRow;
using store_detail::RowRef;
using store_detail::SaveFile;
using store_detail::SaveValue;

// setInt stores its int as a std::int32_t and getInt hands one back, so equal widths keep both
// conversions free of loss.
static_assert(sizeof(int) == sizeof(std::int32_t), "the store's ints are 32-bit");

namespace {

// Together with std::equal_to<>, is_transparent lets find() take a string_view without building a
// std::string. Stored strings and looked-up views hash through the same function, so equal text
// meets in the same bucket.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept {
    return std::hash<std::string_view>{}(key);
  }
};

// The flag is true while the entry's node is listed in Impl::dirty: markDirty sets both and a
// successful flush clears both.
struct Entry {
  SaveValue value;
  bool dirty = false;
};

// Bit for bit, so that writing -0.0 over 0.0 still counts.
bool sameValue(const SaveValue& a, const SaveValue& b) {
  // Must come first: std::get<float>(b) below throws when b holds another kind. It also makes int
  // 1 and float 1.0 differ, so changing a key's kind counts as a write.
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

struct SaveStore::Impl {
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  Map values;
  // Nodes of `values` changed since the last flush; unordered_map nodes never move, and
  // the store never erases a key.
  std::vector<Map::value_type*> dirty;
  std::filesystem::path path;
  bool wantsFile = false;  // false in memory by choice
  std::unique_ptr<SaveFile> file;
  SaveNotice notice;
  std::string problem;  // why nothing is being saved; empty while saving
  std::unordered_set<std::string, KeyHash, std::equal_to<>> refusedKeys;

  // The pointer leads into the map and shows later writes to the key, so the getters copy the
  // value out at once.
  const SaveValue* find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second.value;
  }

  // The entry for `key`, made when missing; `fresh` tells which.
  Map::value_type& slot(std::string_view key, bool& fresh) {
    // Looks before inserting, so that a std::string is built only for a new key.
    auto it = values.find(key);
    fresh = it == values.end();
    if (fresh) it = values.emplace(std::string(key), Entry{}).first;
    return *it;
  }

  // Lists a node once however often it changes: three writes to one key between flushes leave one
  // row, holding the last value.
  void markDirty(Map::value_type& node) {
    if (node.second.dirty) return;
    node.second.dirty = true;
    dirty.push_back(&node);
  }

  // Writing what the key already holds changes nothing: it is on disk or already pending.
  template <class T>
  void putNumber(std::string_view key, T value) {
    bool fresh = false;
    auto& node = slot(key, fresh);
    // A fresh entry holds the variant's default, which could equal the value being written;
    // without the test on fresh, such a first write would never be marked for the disk.
    if (!fresh && sameValue(node.second.value, SaveValue(value))) return;
    node.second.value = value;
    markDirty(node);
  }

  void putString(std::string_view key, std::string_view value) {
    bool fresh = false;
    auto& node = slot(key, fresh);
    // Null for a new key and for one holding another kind; both take the emplace branch and are
    // marked.
    auto* held = fresh ? nullptr : std::get_if<std::string>(&node.second.value);
    if (held && *held == value) return;
    if (held) {
      held->assign(value);  // keeps the buffer
    } else {
      node.second.value.emplace<std::string>(value);
    }
    markDirty(node);
  }

  // Says once that nothing is being saved; said again only after it saved in between.
  void notSaving(std::string why, const std::string& line) {
    if (problem.empty()) notice(line);
    problem = std::move(why);
  }

  void saved() {
    if (!problem.empty()) notice("save: saving again to " + path.string());
    problem.clear();
    for (auto* node : dirty) node->second.dirty = false;
    dirty.clear();
  }

  // A store that could not write its file tries it afresh: once it can, what the file
  // holds fills the keys this run never had, and every value goes to disk, since the file
  // may be a fresh one or one that changed meanwhile.
  bool reopen() {
    auto opened = SaveFile::open(path, notice, /*reportDamage=*/false);
    if (!opened.file) {
      notSaving(opened.problem, notSavingLine(opened.problem));
      return false;
    }
    for (LoadedRow& row : opened.rows)
      if (values.find(row.key) == values.end())
        values.emplace(std::move(row.key), Entry{std::move(row.value)});
    std::vector<RowRef> rows;
    rows.reserve(values.size());
    for (const auto& [key, entry] : values) rows.push_back({key, &entry.value});
    std::string error;
    if (!opened.file->write(rows, error)) return writeFailed(error);
    file = std::move(opened.file);
    saved();
    return true;
  }

  static std::string notSavingLine(const std::string& why) {
    return "save: " + why +
           "; progress is not being saved (kept in memory only), and every flush tries again";
  }

  bool writeFailed(const std::string& error) {
    const std::string why = "could not write the save file " + path.string() + " (" + error + ")";
    notSaving(why, "save: " + why +
                       "; progress is not being saved: the changes are kept and written at the "
                       "next flush");
    return false;
  }

  bool flush() {
    if (!wantsFile) {
      for (auto* node : dirty) node->second.dirty = false;
      dirty.clear();
      return true;
    }
    if (!file) return reopen();
    if (dirty.empty() && problem.empty()) return true;
    std::vector<RowRef> rows;
    rows.reserve(dirty.size());
    for (const auto* node : dirty) rows.push_back({node->first, &node->second.value});
    std::string error;
    if (!file->write(rows, error)) return writeFailed(error);
    saved();
    return true;
  }
};

SaveStore::SaveStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The body runs before impl_ is destroyed, so the file is still open for this last flush.
SaveStore::~SaveStore() {
  impl_->flush();
}

std::unique_ptr<SaveStore> SaveStore::open(const std::filesystem::path& file, SaveNotice notice) {
  auto impl = std::make_unique<Impl>();
  impl->notice = notice ? std::move(notice)
                        : SaveNotice([](const std::string& line) { std::cerr << line << '\n'; });
  impl->path = file;
  impl->wantsFile = true;
  auto opened = SaveFile::open(file, impl->notice);
  impl->file = std::move(opened.file);
  if (!impl->file) impl->notSaving(opened.problem, Impl::notSavingLine(opened.problem));
  impl->values.reserve(opened.rows.size());
  for (LoadedRow& row : opened.rows)
    impl->values.emplace(std::move(row.key), Entry{std::move(row.value)});
  return std::unique_ptr<SaveStore>(new SaveStore(std::move(impl)));
}

std::unique_ptr<SaveStore> SaveStore::openInMemory() {
  auto impl = std::make_unique<Impl>();
  impl->notice = [](const std::string&) {};
  return std::unique_ptr<SaveStore>(new SaveStore(std::move(impl)));
}

int SaveStore::getInt(std::string_view key, int def) const {
  const SaveValue* v = impl_->find(key);
  // get_if does not convert: a key set with setFloat to 2.0 gives def here, not 2.
  const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : def;
}

float SaveStore::getFloat(std::string_view key, float def) const {
  const SaveValue* v = impl_->find(key);
  const auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string SaveStore::getString(std::string_view key, std::string_view def) const {
  const SaveValue* v = impl_->find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

bool SaveStore::hasKey(std::string_view key) const {
  return impl_->find(key) != nullptr;
}

void SaveStore::setInt(std::string_view key, int value) {
  impl_->putNumber<std::int32_t>(key, value);
}

bool SaveStore::setFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    // Once per key: a rule that computes a NaN every frame must not flood the log.
    if (impl_->refusedKeys.emplace(key).second)
      impl_->notice("save: refused a value that is not a finite number for \"" + std::string(key) +
                    "\"; the key keeps what it held");
    return false;
  }
  impl_->putNumber(key, value);
  return true;
}

void SaveStore::setString(std::string_view key, std::string_view value) {
  impl_->putString(key, value);
}

bool SaveStore::flush() {
  return impl_->flush();
}

std::size_t SaveStore::pendingWrites() const {
  return impl_->dirty.size();
}

bool SaveStore::isPersistent() const {
  return impl_->file != nullptr;
}

bool SaveStore::saving() const {
  return impl_->problem.empty();
}

const std::string& SaveStore::saveProblem() const {
  return impl_->problem;
}

}  // namespace engine
