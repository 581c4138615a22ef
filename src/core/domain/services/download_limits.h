#pragma once

// The download limits in force in this process: an override set for this run (the CLI's
// --jobs and --fragments; never stored) when there is one, else the stored setting of the
// registered StorageService, else the default. Read at each use, so a change in the settings
// applies to the next download that starts.
namespace download_limits {

// How many downloads run at a time (1..10).
int downloadsAtOnce();
// How many fragments of an HLS/DASH stream the download tool fetches at once (1..16).
int concurrentFragments();

// Overrides for this process; values outside the range are clamped.
void setDownloadsAtOnceOverride(int count);
void setConcurrentFragmentsOverride(int count);
// Back to the stored settings.
void clearOverrides();

} // namespace download_limits
