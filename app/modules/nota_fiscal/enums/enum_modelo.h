#pragma once

#include <QAnyStringView>
#include <QString>
#include <optional>

class NfeConfigDto;

// The fiscal document model, with its code: the number-voiding table stores the integer, the
// fiscal document and ECONF tables the code as text.
enum class EnumModelo { NFe = 55, NFCe = 65 };

namespace EnumModeloHelper {
// "NF-e" or "NFC-e": the word of console lines, messages and the DANFE file name.
QString descricao(EnumModelo modelo);
inline int value(EnumModelo modelo) { return static_cast<int>(modelo); }
// "55" or "65".
QString modelo(EnumModelo modelo);
std::optional<EnumModelo> getByValue(std::optional<int> value);
std::optional<EnumModelo> getByModelo(QAnyStringView modelo);
// The model of a sale's document: NF-e for a customer with a CNPJ (14 letters and digits once
// the mask is gone) when the settings issue NF-e to companies automatically; NFC-e otherwise.
EnumModelo getModeloByRegra(const std::optional<QString>& cpfCnpj, const std::optional<NfeConfigDto>& nfeConfig);
}  // namespace EnumModeloHelper
