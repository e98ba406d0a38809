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

// Field by field: no phrase spans a tab, and the fields of a long listing
// repeat, which the conversion then does once each.
void ScriptBuffer::writeLine() {
    if (line_.empty()) return;
    std::string_view rest = line_;
    for (std::size_t tab; (tab = rest.find('\t')) != std::string_view::npos;) {
        target_ << ToScript(rest.substr(0, tab), script_) << '\t';
        rest.remove_prefix(tab + 1);
    }
    target_ << ToScript(rest, script_);
    line_.clear();
}

}  // namespace jx::cli
