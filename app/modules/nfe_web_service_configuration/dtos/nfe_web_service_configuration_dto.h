/*
 * Holds one configuration row in public fields and exposes its addresses through the
 * INFeWebServiceConfiguration interface. Code that fills the row writes the fields, while code
 * that calls the services can depend on the interface alone.
 */
#pragma once

#include <QString>
#include <optional>

#include "app/modules/nota_fiscal/enums/enum_ambiente.h"
#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/i_nfe_web_service_configuration.h"

// One row of nfe_web_service: the SEFAZ addresses of one model, state and environment.
class NFeWebServiceConfigurationDto : public IBaseDto, public INFeWebServiceConfiguration {
public:
    // A new object already means NFC-e in production, so code that wants another model or the
    // other environment has to set both fields.
    EnumModelo modelo = EnumModelo::NFCe;
    QString uf;
    EnumAmbiente ambiente = EnumAmbiente::producao;
    QString versao_;
    QString enderecoQrcode;
    QString enderecoDanfe;
    // nullopt means the row holds no address, which differs from an empty text. The trailing
    // underscore keeps the field's name apart from the accessor that returns it.
    std::optional<QString> enderecoNfeAutorizacao_;
    std::optional<QString> enderecoNfeConsulta_;
    std::optional<QString> enderecoNfeRecepcaoEvento_;
    std::optional<QString> enderecoNfeRecepcaoEventoEconf_;
    std::optional<QString> enderecoNfeInutilizacao_;
    std::optional<QString> proxyApi_;
    std::optional<QString> enderecoNfeRetAutorizacao_;
    // Has no override below, like modelo, uf and the QR code address, so it is read from the DTO
    // itself.
    bool transmissaoSincrona = false;
    std::optional<QString> enderecoDfeConsulta_;
    std::optional<QString> enderecoDfeRecepcao_;

    std::optional<QString> enderecoNfeAutorizacao() const override { return enderecoNfeAutorizacao_; }
    std::optional<QString> enderecoNfeRetAutorizacao() const override { return enderecoNfeRetAutorizacao_; }
    std::optional<QString> enderecoNfeConsulta() const override { return enderecoNfeConsulta_; }
    std::optional<QString> enderecoNfeRecepcaoEvento() const override { return enderecoNfeRecepcaoEvento_; }
    std::optional<QString> enderecoNfeRecepcaoEventoEconf() const override { return enderecoNfeRecepcaoEventoEconf_; }
    std::optional<QString> enderecoNfeInutilizacao() const override { return enderecoNfeInutilizacao_; }
    std::optional<QString> enderecoDfeConsulta() const override { return enderecoDfeConsulta_; }
    std::optional<QString> enderecoDfeRecepcao() const override { return enderecoDfeRecepcao_; }
    std::optional<QString> proxyApi() const override { return proxyApi_; }
    // Not optional, unlike the addresses: a version that was never set comes back as an empty
    // string.
    QString versao() const override { return versao_; }
};
