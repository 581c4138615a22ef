/*
 * A range is accepted when its start parses and lies strictly before a parsed end; an open end
 * accepts any valid start.
 */
#include "screens/explorer_page/trim_range.h"

#include "utils/convert_time.h"

bool TrimRange::isAccepted() const {
    const Result<qint64> start = useStartTime ? Result<qint64>(0) : timeToSeconds(startTime);
    if (!start)
        return false;
    if (useEndTime)
        return true;
    const Result<qint64> end = timeToSeconds(endTime);
    // Example: a fixed start and end of 00:00:00 fails, because 0 < 0 is false.
    return end && start.value() < end.value();
}
