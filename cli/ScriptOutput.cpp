#include "cli/ScriptOutput.h"

#include "common/ScriptConversion.h"

namespace jx::cli {

ScriptBuffer::~ScriptBuffer() { sync(); }

ScriptBuffer::int_type ScriptBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    line_ += traits_type::to_char_type(c);
    if (line_.back() == '\n') writeLine();
    return c;
}

std::streamsize ScriptBuffer::xsputn(const char* text, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i) {
        line_ += text[i];
        if (text[i] == '\n') writeLine();
    }
    return count;
}

int ScriptBuffer::sync() {
    writeLine();
    target_.flush();
    return target_ ? 0 : -1;
}

void ScriptBuffer::writeLine() {
    if (line_.empty()) return;
    target_ << ToScript(line_, script_);
    line_.clear();
}

}  // namespace jx::cli
