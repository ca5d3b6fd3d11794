// The line ends the data files' readers accept: CR LF, a lone CR and a lone LF each end
// a line (files edited or synced on other systems); the writers write CR LF.
#pragma once

#include <cstddef>
#include <string_view>

namespace quimb {

class LineScanner {
  public:
    explicit LineScanner(std::string_view bytes);

    // The next line without its end. `ended` says whether a line end followed it: the
    // last line of the bytes may have none. False when nothing is left.
    bool Next(std::string_view& line, bool& ended);
    // The last line end was a CR at the very end of the bytes: a LF at the start of the
    // next piece belongs to it.
    bool EndedOnCr() const { return endedOnCr_; }

  private:
    std::size_t Find(char c, std::size_t& cache) const;

    std::string_view bytes_;
    std::size_t pos_ = 0;
    // The next CR and LF at or after pos_ (npos when none); recomputed only once passed,
    // so a file with only one kind of line end is scanned once, not once per line.
    std::size_t nextCr_, nextLf_;
    bool endedOnCr_ = false;
};

}  // namespace quimb
