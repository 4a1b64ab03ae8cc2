#include "app/shared/utils/json_campos.h"

#include <cstdint>
#include <limits>

#include "pkg_utils/exceptions/app_exception.h"

namespace JsonCampos {

const json* campo(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

bool inteiroQueCabe(const json& value) {
    return value.is_number_integer() &&
           (!value.is_number_unsigned() ||
            value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()));
}

void Leitor::tipoInvalido(const char* key) const {
    throw FormatException(QStringLiteral("%1 enviou o campo \"%2\" num formato inesperado.").arg(remetente_, QLatin1String(key)));
}

std::optional<QString> Leitor::texto(const json& object, const char* key) const {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) tipoInvalido(key);
    return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> Leitor::inteiro(const json& object, const char* key) const {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!inteiroQueCabe(*value)) tipoInvalido(key);
    return value->get<qint64>();
}

std::optional<double> Leitor::real(const json& object, const char* key) const {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) tipoInvalido(key);
    return value->get<double>();
}

std::optional<bool> Leitor::booleano(const json& object, const char* key) const {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) tipoInvalido(key);
    return value->get<bool>();
}

const json& Leitor::objeto(const json& value, const char* what) const {
    if (!value.is_object()) tipoInvalido(what);
    return value;
}

json emJson(const std::optional<QString>& value) { return value ? json(value->toStdString()) : json(nullptr); }

}  // namespace JsonCampos
