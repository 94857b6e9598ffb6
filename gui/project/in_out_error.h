#pragma once

#include "platform/program_error.h"

namespace veska::project {

// An input-output failure of a project file: a file that cannot be opened,
// read or written, or a file whose words do not fit what the reader expects.
class EInOutError : public EProgramError {
  public:
    using EProgramError::EProgramError;
};

} // namespace veska::project
