#pragma once
// The terminal tool's output in the script the user reads: everything written
// to a stream is converted a line at a time, and a line a field at a time, as
// OpenCC's phrases never span a line break or a tab.
#include <ostream>
#include <streambuf>
#include <string>

#include "common/Script.h"

namespace jx::cli {

class ScriptBuffer : public std::streambuf {
public:
    ScriptBuffer(std::ostream& target, Script script) : target_(target), script_(script) {}
    ~ScriptBuffer() override;
    ScriptBuffer(const ScriptBuffer&) = delete;
    ScriptBuffer& operator=(const ScriptBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void writeLine();

    std::ostream& target_;
    Script script_;
    std::string line_;  // written, not yet converted
};

// A stream that writes into target in the script.
class ScriptStream : public std::ostream {
public:
    ScriptStream(std::ostream& target, Script script)
        : std::ostream(&buffer_), buffer_(target, script) {}

private:
    ScriptBuffer buffer_;
};

}  // namespace jx::cli
