#pragma once

// Where a line of text sits across the paper.
enum class ComprovanteAlignment { left = 0, center = 1, right = 2 };
