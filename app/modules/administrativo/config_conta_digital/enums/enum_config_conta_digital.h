#pragma once

// The settings screen a digital-account settings page was opened from (the route argument
// "configDestino", by its integer value); it changes nothing on the page.
enum class EnumConfigContaDigital { autoatendimento = 0, catalogo = 1 };
