#include "app/modules/pdv/dtos/desconto_dto.h"

#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

void DescontoDto::setDescontoReais(double valor) {
    descontoReais_ = valor;
    descontoPercentual_ = PrecoUtils::calcularDescontoPercentual(valorTotal_, valor);
}

void DescontoDto::setDescontoPercentual(double percentual) {
    descontoPercentual_ = percentual;
    descontoReais_ = PrecoUtils::calcularDescontoReais(valorTotal_, percentual);
}

void DescontoDto::validar() const {
    if (valorTotal_ != 0 && !(descontoReais_ >= 0 && descontoReais_ < valorTotal_))
        throw AppException(QStringLiteral("Desconto em reais deve ser maior ou igual a zero e menor que ") +
                           DoubleExtension::money(valorTotal_) + QLatin1Char('.'));
    if (!(descontoPercentual_ >= 0 && descontoPercentual_ < 100))
        throw AppException(QStringLiteral("Desconto percentual deve ser maior ou igual a zero e menor que cem."));
    if (descontoReais_ == 0 && descontoPercentual_ > 0)
        throw AppException(QStringLiteral("Desconto em reais deve ser maior ou igual a um centavo."));
}
