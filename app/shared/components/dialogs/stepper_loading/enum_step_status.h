#pragma once

// Where a step of a multi-step operation stands.
enum class EnumStepStatus { pending, loading, success, error };
