// The failure of reading one POS record: the message names the key and the JSON kinds, so a list
// handler can print it after its own error line and go on with the next record.
#pragma once

#include <stdexcept>
#include <string>

namespace tabivo {

class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace tabivo
