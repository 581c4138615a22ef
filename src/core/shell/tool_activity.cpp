/*
 * Holds one process-wide claim on the tools: `begin` takes it only when idle and for a real kind,
 * `end` gives it back, and each actual change emits `changed`.
 */
#include "shell/tool_activity.h"

ToolActivity &ToolActivity::instance() {
    static ToolActivity activity;
    return activity;
}

bool ToolActivity::begin(Kind kind) {
    if (isBusy() || kind == Kind::idle)
        return false;
    m_kind = kind;
    emit changed();
    return true;
}

void ToolActivity::end() {
    if (!isBusy())
        return;
    m_kind = Kind::idle;
    emit changed();
}
