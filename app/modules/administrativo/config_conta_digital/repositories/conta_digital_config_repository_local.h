#pragma once

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The digital-account settings: at most one live row, none until the first save. Each list
// is a JSON array of the methods' numbers ("[3]", "[0,2]"); a catalogue or driver-app number no
// method has fails the read with "Forma de pagamento inválida.", a counter or kiosk one is
// dropped.
class ContaDigitalConfigRepositoryLocal : public BaseConfigRepositoryLocal<ContaDigitalConfigDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_conta_digital"); }
    void create(Batch& batch) const override;

    ContaDigitalConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ContaDigitalConfigDto& record) const override;
    // An account enabled without a token is refused with "Código de autorização não informado".
    void validate(const ContaDigitalConfigDto& record, bool validacaoTolerante) const override;
};
