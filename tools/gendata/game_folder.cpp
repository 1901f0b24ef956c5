/*
 * Builds a whole placeholder game folder on disk. Each output file becomes a Job, a name plus a
 * function making its bytes. Pictures go into one list and loose files (logos, sounds, level XML,
 * the PICTURES list) into another, while each picture address the game will ask for is recorded as
 * a Listed row. All jobs run together on every core. The picture bytes and the scaled font are
 * then packed, sorted by name, into graphics.zip, the loose files are written beside it, and
 * MANIFEST, with the size and CRC-32 of each loose file and of the archive, is written last.
 */
#include "game_folder.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "font_file.h"
#include "level_builder.h"
#include "level_writer.h"
#include "picture_catalog.h"
#include "placeholders.h"
#include "sound_list.h"
#include "tools/encoders/encoders.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchive = "graphics.zip";
// A listed address is this prefix plus the entry's name below graphics/; the upper-case form is
// used for inventory items from kFirstUpperCaseItem on.
constexpr const char* kArchiveAddress = "zip::graphics.zip//graphics/";
constexpr const char* kUpperCaseAddress = "zip::Graphics.zip//Graphics/";
constexpr const char* kFontEntry = "graphics/Melbourne_reg.otf";
constexpr double kPi = 3.14159265358979323846;
// The game asks for its font at 24, 32 and 48 pixels and writes lines up to
// 81 letters long into boxes drawn for its own narrow face; the placeholder
// face's letters are drawn at three quarters of the size asked for, so that
// every line fits its box.
constexpr int kLetterPercent = 75;
// The archive is deflated at the fastest level: placeholder pictures pack small anyway.
constexpr int kZipLevel = 1;

// A file to make: its name and how to make its bytes.
struct Job {
  std::string name;
  // Called on a worker thread, so anything it captures by reference must outlive run_all.
  std::function<std::string()> make;
};

// A picture address the game asks for, as the self-check reads it back.
struct Listed {
  std::string address;
  int width;
  int height;
  int frames;  // 0: one picture; else a strip of cells of width x height
};

// Replaces only the first "{}": expand("a{}.png", 3) gives "a3.png", and a pattern without it
// comes back unchanged.
std::string expand(const char* pattern, int n) {
  std::string name = pattern;
  const size_t at = name.find("{}");
  return at == std::string::npos ? name : name.replace(at, 2, std::to_string(n));
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream state is checked after the write, so a failed open and a short write both throw.
  if (!out) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

// Runs the jobs on every core; the results keep the jobs' order.
std::vector<std::string> run_all(const std::vector<Job>& jobs) {
  std::vector<std::string> results(jobs.size());
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto worker = [&] {
    // Each thread claims the next index atomically, so each job runs once; after a failure no new
    // jobs start, and only the first exception is kept.
    for (size_t i; (i = next++) < jobs.size() && !failed;) {
      try {
        results[i] = jobs[i].make();
      } catch (...) {
        if (!failed.exchange(true)) {
          failure = std::current_exception();
        }
      }
    }
  };
  // hardware_concurrency may report 0, hence at least one thread.
  const unsigned count = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) {
    threads.emplace_back(worker);
  }
  for (std::thread& t : threads) {
    t.join();
  }
  // Read only after every join, so no thread is still writing failure.
  if (failure) {
    std::rethrow_exception(failure);
  }
  return results;
}

void add_catalog(std::vector<Job>& jobs, std::vector<Listed>& listed) {
  for (const PictureRow& row : picture_catalog()) {
    // A row with a negative first names a single picture, built with n = 0.
    const int first = row.first < 0 ? 0 : row.first;
    const int last = row.first < 0 ? 0 : row.last;
    for (int n = first; n <= last; ++n) {
      const std::string name = expand(row.name, n);
      jobs.push_back({"graphics/" + name, [name, row] { return encode_picture(name, paint_picture(name, row), row.look); }});
      listed.push_back({kArchiveAddress + name, row.width, row.height, row.frames});
    }
  }
  const auto inventory = inventory_pictures();
  std::set<std::string> made;
  for (size_t item = 0; item < inventory.size(); ++item) {
    const std::string name = "gui/inventory/" + std::string(inventory[item]) + ".png";
    // A name seen before makes no second job, but every item still gets its own listed address.
    if (made.insert(name).second) {
      const PictureRow row{"", -1, -1, kInventoryPictureSize, kInventoryPictureSize, 0, 0, Look::Plain};
      jobs.push_back({"graphics/" + name, [name, row] { return encode_picture(name, paint_picture(name, row), row.look); }});
    }
    const char* prefix = static_cast<int>(item) >= kFirstUpperCaseItem ? kUpperCaseAddress : kArchiveAddress;
    listed.push_back({prefix + name, kInventoryPictureSize, kInventoryPictureSize, 0});
  }
  for (int location = 0; location < kLocations; ++location) {
    const std::string name = "gui/hint/" + std::to_string(location) + ".png";
    const PictureRow row{"", -1, -1, kHintPictureWidth, kHintPictureHeight, 0, 0, Look::Plain};
    jobs.push_back({"graphics/" + name, [name, row] { return encode_picture(name, paint_picture(name, row), row.look); }});
    listed.push_back({kArchiveAddress + name, kHintPictureWidth, kHintPictureHeight, 0});
  }
}

void add_level_pictures(std::vector<Job>& jobs, std::vector<Listed>& listed, const std::vector<Level>& levels) {
  for (const Level& level : levels) {
    const std::string name = "levels/" + level.background;
    // level is captured by reference into the caller's levels vector, which lives until the jobs
    // have run.
    jobs.push_back({"graphics/" + name, [name, &level] {
                      return encode_picture(name, paint_background(level), Look::Plain);
                    }});
    listed.push_back({kArchiveAddress + name, 1280, 768, 0});
    // A quest object file used twice gives two jobs of one name, which write_game_folder refuses.
    for (const QuestObjectRecord& q : level.questObjects) {
      const std::string qname = "items/all/" + q.file;
      const PictureRow row{"", -1, -1, kQuestObjectSize, kQuestObjectSize, 0, 0, Look::Plain};
      jobs.push_back({"graphics/" + qname, [qname, row] { return encode_picture(qname, paint_picture(qname, row), row.look); }});
      listed.push_back({kArchiveAddress + qname, kQuestObjectSize, kQuestObjectSize, 0});
    }
    for (const HiddenObjectRecord& h : level.hiddenObjects) {
      const std::string hname = "items/" + level.itemsFolder + "/" + h.file;
      jobs.push_back({"graphics/" + hname, [hname, h] { return encode_picture(hname, paint_hidden_object(h), Look::Plain); }});
      listed.push_back({kArchiveAddress + hname, h.width, h.height, 0});
    }
  }
}

// Mono or stereo 16-bit samples, interleaved.
struct Sound {
  int rate;
  int channels;
  std::vector<int16_t> samples;
};

Sound make_sound(const SoundRow& row) {
  Sound sound;
  sound.rate = row.music ? 44100 : 22050;
  sound.channels = row.music ? 2 : 1;
  // Example: a 500 ms effect at 22050 Hz is 11025 frames.
  const int frames = sound.rate * row.milliseconds / 1000;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sound.rate;
    // Short fades at both ends, so the tone starts and stops without a click.
    const double edge = std::min(1.0, std::min(i, frames - 1 - i) / (0.01 * sound.rate));
    const double a = 0.4 * edge * std::sin(2.0 * kPi * row.pitch * t);
    if (row.music) {
      // The second channel plays 1.5 times the pitch, its level swung between 0 and 1 by a 1 Hz
      // sine; peaks of 0.4 and 0.3 stay within int16.
      const double b = 0.3 * edge * std::sin(2.0 * kPi * row.pitch * 1.5 * t) * (0.5 + 0.5 * std::sin(2.0 * kPi * t));
      sound.samples.push_back(static_cast<int16_t>(std::lround(32767.0 * a)));
      sound.samples.push_back(static_cast<int16_t>(std::lround(32767.0 * b)));
    } else {
      sound.samples.push_back(static_cast<int16_t>(std::lround(32767.0 * a)));
    }
  }
  return sound;
}

std::string encode_wav_file(const Sound& sound) {
  std::string pcm;
  // Each sample becomes two bytes, low byte first, in two's complement.
  for (int16_t s : sound.samples) put16(pcm, static_cast<uint16_t>(s));
  return encode_wav(sound.rate, sound.channels, 16, pcm);
}

std::string encode_ogg_file(const Sound& sound, int serial) {
  std::vector<float> samples;
  samples.reserve(sound.samples.size());
  // Dividing by 32768 maps -32768 to exactly -1.
  for (int16_t s : sound.samples) samples.push_back(static_cast<float>(s / 32768.0));
  return encode_ogg(sound.rate, sound.channels, samples, serial);
}

void add_sounds(std::vector<Job>& jobs, int musicSeconds) {
  // Serials count up from 1 in sound_list order; WAV rows use up a serial too.
  int serial = 1;
  for (const SoundRow& listedRow : sound_list()) {
    SoundRow row = listedRow;
    if (row.music) {
      row.milliseconds = musicSeconds * 1000;
    }
    const std::string file = row.file;
    // Only a lower-case ".wav" ending gives WAV; every other name is encoded as Ogg.
    const bool wav = file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0;
    const int s = serial++;
    jobs.push_back({"sounds/" + file, [row, wav, s] {
                      const Sound sound = make_sound(row);
                      return wav ? encode_wav_file(sound) : encode_ogg_file(sound, s);
                    }});
  }
}

void add_logos(std::vector<Job>& jobs, std::vector<Listed>& listed) {
  // The logos are loose files at the top of the folder, not archive entries, and are listed by
  // bare file name.
  for (const char* name : {"logo.jpg", "tesmarlogo.jpg"}) {
    const PictureRow row{"", -1, -1, 1280, 768, 0, 0, Look::Plain};
    const std::string file = name;
    jobs.push_back({file, [file, row] { return encode_picture(file, paint_picture(file, row), row.look); }});
    listed.push_back({file, 1280, 768, 0});
  }
}

std::string picture_list(const std::vector<Listed>& listed) {
  // Tab-separated, one line per listed address, after a header line starting with #.
  std::string text = "# address\twidth\theight\tframes (0: one picture; else strip cells)\n";
  for (const Listed& l : listed) {
    text += l.address + "\t" + std::to_string(l.width) + "\t" + std::to_string(l.height) + "\t" +
            std::to_string(l.frames) + "\n";
  }
  return text;
}

std::string hex8(uint32_t v) {
  // Lower case, zero-padded to eight digits: 0xabc gives 00000abc.
  static const char* digits = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) {
    s[static_cast<size_t>(i)] = digits[v & 0xf];
  }
  return s;
}

}  // namespace

void write_game_folder(const FolderOptions& options) {
  // The font is read and scaled first, so a missing or unusable font throws before any folder is
  // made.
  const std::string font = font_with_smaller_letters(read_file(options.font), kLetterPercent);
  const fs::path out(options.out);
  fs::create_directories(out);
  const std::vector<Level> levels = build_levels();

  std::vector<Job> pictures;
  std::vector<Listed> listed;
  add_catalog(pictures, listed);
  add_level_pictures(pictures, listed, levels);
  std::vector<Job> files;
  add_logos(files, listed);
  add_sounds(files, options.musicSeconds);
  for (const Level& level : levels) {
    files.push_back({"levels/level" + std::to_string(level.id) + ".xml", [&level] { return level_xml(level); }});
  }
  // listed is captured by reference; it is complete once add_logos has run, before any job starts.
  files.push_back({"PICTURES", [&listed] { return picture_list(listed); }});

  // Every job at once, so the slow ones (big strips, music) share the cores.
  std::vector<Job> all = pictures;
  all.insert(all.end(), files.begin(), files.end());
  // bytes holds the pictures' results first, then the files', in the order of all.
  const std::vector<std::string> bytes = run_all(all);

  std::map<std::string, const std::string*> entries;
  for (size_t i = 0; i < pictures.size(); ++i) {
    // Duplicate picture names throw rather than let one entry replace the other.
    if (!entries.emplace(pictures[i].name, &bytes[i]).second) {
      throw std::runtime_error("two pictures named " + pictures[i].name);
    }
  }
  // emplace keeps an existing entry, so a picture already holding the font's name would win over
  // it.
  entries.emplace(kFontEntry, &font);
  {
    std::vector<ZipEntry> zipEntries;
    // The map sorts by name, so the archive's entry order does not depend on the order of the
    // jobs.
    for (const auto& [name, data] : entries) {
      const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
      ZipEntry entry(name, *data, !jpeg);  // JPEG does not deflate: stored
      entry.level = kZipLevel;
      zipEntries.push_back(std::move(entry));
    }
    write_file(out / kArchive, encode_zip(zipEntries));
  }

  std::map<std::string, const std::string*> folder;
  for (size_t i = 0; i < files.size(); ++i) {
    write_file(out / files[i].name, bytes[pictures.size() + i]);
    folder.emplace(files[i].name, &bytes[pictures.size() + i]);
  }
  // The archive is read back from disk so that its bytes join the manifest like the loose files.
  const std::string archive = read_file((out / kArchive).string());
  folder.emplace(kArchive, &archive);

  // Written last: its date tells the build that the folder is complete.
  std::string manifest = "# size\tCRC-32\tfile\n";
  for (const auto& [name, data] : folder) {
    // zlib's crc32 started from 0 gives the standard CRC-32 of the whole file.
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data->data()), static_cast<uInt>(data->size())));
    manifest += std::to_string(data->size()) + "\t" + hex8(crc) + "\t" + name + "\n";
  }
  write_file(out / "MANIFEST", manifest);
}
