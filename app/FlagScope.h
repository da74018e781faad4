#pragma once
// Holds a re-entry flag set for a scope: set on entry, cleared when the scope ends, also by
// an exception.

namespace zonara {

class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TFlagScope() { m_flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace zonara
