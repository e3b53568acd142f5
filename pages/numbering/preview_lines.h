#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The lines of a preview, each made when it is asked for: a view of 100,000 planned names builds the
// text of the few dozen lines on screen, not of all of them.
namespace numbering {

class PreviewLines {
public:
    virtual ~PreviewLines() = default;

    virtual std::size_t size() const = 0;
    // Line `i` (below size()), UTF-8, without its line break.
    virtual std::string line(std::size_t i) const = 0;
};

// Lines that are already made.
class TextLines final : public PreviewLines {
public:
    explicit TextLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    std::size_t size() const override { return lines_.size(); }
    std::string line(std::size_t i) const override { return lines_[i]; }

private:
    std::vector<std::string> lines_;
};

// Every line, made now.
std::vector<std::string> all_lines(const PreviewLines& lines);

}  // namespace numbering
