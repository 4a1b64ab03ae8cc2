#pragma once

#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_inscricao_dto.h"

// The digital-account settings and the calls that link the store to its account. The calls
// block on the network: run them off the user-interface thread. A token that is empty is not
// sent; failures carry the account's message (DadosEmpresaIncompletoException for an
// incomplete company address) and change nothing stored.
class IContaDigitalConfigService {
public:
    virtual ~IContaDigitalConfigService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<ContaDigitalConfigDto> get() const = 0;
    // Stores the settings and answers them as stored; refused, with nothing written, when the
    // account is enabled without a token or the enabled online catalogue would have no way to
    // pay.
    virtual ContaDigitalConfigDto saveOrUpdate(const ContaDigitalConfigDto& config) = 0;

    // Registers this application with the account the activation code came from and answers
    // the account's token. Sent without any token.
    virtual QString registrarAplicativo(const QString& codigo) = 0;
    // Signs the store up for PIX at the counter; the new token, when the answer holds one.
    virtual std::optional<QString> cadastrar(const ContaDigitalInscricaoDto& inscricao, const QString& token) = 0;
    virtual ContaDigitalInfoDto getInfo(const QString& token) = 0;
    // With `concluirCadastro`, the address leads to the end of the account's sign-up.
    virtual ContaDigitalHandoffDto getUrlContaDigital(bool concluirCadastro, const QString& token) = 0;
    virtual bool isCadastroCompleto(const QString& token) = 0;
    // Fails with "Não foi possível obter os valores da Conta Digital." when an amount is missing
    // or not a number.
    virtual ContaDigitalSaldoDto getSaldo(const QString& token) = 0;
};
