#pragma once

// Which payment methods the PIX settings page edits: the counter's or the kiosk's (the
// argument "configDestino" of "pix_pdv_config", by its integer value).
enum class EnumConfigContaDigital { caixa = 0, autoatendimento = 1 };
