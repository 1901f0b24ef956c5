// The settings reader: any settings file gives three numbers, and their
// save reads back the same.

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "state/settings.h"

FUZZ_TARGET(settings) {
  // The fuzz bytes become settings.txt in the fuzz folder, and both loading objects are pointed at
  // that folder.
  fuzz_write_file("settings.txt", std::string_view(reinterpret_cast<const char*>(data), size));
  TSettings settings;
  settings.saveDataFolder = fuzz_folder();
  fuzz_check(settings.loadSettingsFromFile(), "a settings file is read, over its cap from its first bytes");
  // Saving goes through a copy, so settings stays as first read for the final comparison.
  TSettings saved = settings;
  fuzz_check(saved.saveSettings(), "settings are written");
  TSettings again;
  again.saveDataFolder = fuzz_folder();
  fuzz_check(again.loadSettingsFromFile(), "written settings are read");
  // Only the three values are compared, because the folder is set to the same place in both.
  fuzz_check(again.videoFullscreen == settings.videoFullscreen && again.audioVolumeMusic == settings.audioVolumeMusic &&
                 again.audioVolumeEffects == settings.audioVolumeEffects,
             "written settings read back equal");
  return 0;
}
