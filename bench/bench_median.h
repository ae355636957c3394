#pragma once

#include <algorithm>
#include <vector>

namespace glimora::bench {

// The middle value of a set of timings (the upper middle for an even count):
// one slow round on a busy machine does not move it. 0 for no values.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace glimora::bench
