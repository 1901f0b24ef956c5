#pragma once
// Files and folders, with the game's path rules.
//
// Every path-taking call applies the same rules:
// 1. "\" becomes "/" and runs of separators collapse to one.
// 2. A relative path is relative to the game folder (the executable's folder;
//    tests set it with io_set_game_folder).
// 3. A path that does not exist as written is resolved component by component,
//    matching each name without regard to ASCII case (an exact match wins), so
//    "Graphics.zip" opens "graphics.zip". Writing, creating and deleting resolve
//    existing names the same way; a new file gets the name as written.
// Paths are UTF-8 text.

#include <cstdint>
#include <string>

// The folder relative paths are resolved against (no trailing separator).
std::string io_game_folder();
void io_set_game_folder(const std::string& folder);
// Sets the game folder to the folder of the running executable.
void io_use_executable_folder();

// The path after the rules above, ready for the operating system.
std::string io_resolve_path(const std::string& path);

// What io_file_type finds at a path.
inline constexpr int kFileTypeNone = 0;
inline constexpr int kFileTypeFile = 1;
inline constexpr int kFileTypeFolder = 2;
inline constexpr int kFileTypeOther = 3;  // a FIFO, a device, a socket: no call here opens it
// 0 nothing there, 1 a file, 2 a folder, 3 something else.
int io_file_type(const std::string& path);
// Creates an empty file (empties an existing one); 1 on success, else 0 (also
// when something other than a file is at the path).
int io_create_file(const std::string& path);
// Creates the folder; with recurse 1 also every missing parent. 1 on success
// (also when it exists already), else 0.
int io_create_dir(const std::string& path, int recurse);
// Deletes a file; 1 on success or when there was no file, 0 on failure.
int io_delete_file(const std::string& path);
// 1 when the folder exists and can be listed, else 0 (the game uses it only
// as an existence test).
int io_read_dir(const std::string& path);

// The whole file, or false when it cannot be read (`bytes` then unchanged):
// anything but a regular file cannot be read, nor a file of more than
// `maxBytes` bytes, which also sets `tooLarge` when given. The size is
// checked before anything is read or reserved, and again while reading.
bool io_read_whole_file(const std::string& path, std::string& bytes, int32_t maxBytes, bool* tooLarge = nullptr);

// A text that changes whenever the file is replaced or modified (resolved
// path, device, inode, size, modification and change times), for caches of
// what was read from it; empty when there is no such file.
std::string io_file_identity(const std::string& path);

// Replaces a file so that it is never left half-written: the bytes go to a
// temporary file in the same folder, which is flushed to disk and renamed
// over the old file. On any failure the old file stays as it was, the
// temporary file is removed, false is returned and `error` says why.
bool io_replace_file_atomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Creates a file that must not exist yet and writes the bytes to disk
// (flushed). Never replaces anything: when the name is taken (also by a name
// that differs only in case) `taken` is set and false returned. On any other
// failure nothing is left at the name, false is returned and `error` says why.
bool io_write_new_file(const std::string& path, const std::string& bytes, bool* taken,
                       std::string* error = nullptr);

// Gives a file (or a link, itself) a name that must not exist yet, without
// reading it. Never replaces anything: when the name is taken (also by a name
// that differs only in case) `taken` is set and false returned. On any other
// failure the file stays where it was, false is returned and `error` says why.
bool io_move_to_new_name(const std::string& path, const std::string& newPath, bool* taken,
                         std::string* error = nullptr);

// Deletes the temporary files that io_replace_file_atomically leaves behind
// when the program is killed mid-write (name + ".tmp-" + six characters) in
// one folder; other files are never touched. Returns how many were deleted.
int io_remove_stale_temp_files(const std::string& folder);

// The user's application-data base folder: $XDG_DATA_HOME when set and
// absolute, else $HOME/.local/share, else the password database's home +
// "/.local/share", else ".". Never empty, no trailing separator, never created
// here. Tests replace it with io_set_user_data_base (empty restores the rule).
std::string GetSpecialFolderPath(int id);
void io_set_user_data_base(const std::string& folder);
