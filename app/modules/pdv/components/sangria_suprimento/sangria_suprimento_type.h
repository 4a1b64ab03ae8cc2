#pragma once

// The kind of a cash movement entered at the counter.
enum class SangriaSuprimentoType { Sangria, Suprimento };
