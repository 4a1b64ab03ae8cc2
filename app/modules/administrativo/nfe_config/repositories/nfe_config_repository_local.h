#pragma once

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class INfeConfigRepositoryLocal : public BaseConfigRepositoryLocal<NfeConfigDto> {
public:
    virtual NfeConfigDto adicionarCertificado(NfeConfigDto record) const = 0;
    virtual void updateNfcContingenciaOffline(const NfeConfigDto& record) const = 0;
};

// The certificate password (senha), the certificate file (certificado_digital_arquivo) and the
// CSC are secrets: the password is stored encrypted, and all three stay out of the audit trail.
class NfeConfigRepositoryLocal : public INfeConfigRepositoryLocal {
public:
    // The version a new installation has (the column's default), for settings that name none.
    static constexpr EnumVersaoQrCode kVersaoQrCodePadrao = EnumVersaoQrCode::versao3;

    QString getTableName() const override { return QStringLiteral("config_nfe"); }
    void create(Batch& batch) const override;
    // The table's validation triggers, added to the schema's trigger batch.
    void createTrigger(Batch& batch) const override;
    NfeConfigDto fromMap(const SqlRow& row) const override;
    // With NFC-e off the map holds only the switch, so a save turns NFC-e off and keeps the rest.
    ColumnMap toMap(const NfeConfigDto& record) const override;
    void validate(const NfeConfigDto& record, bool validacaoTolerante) const override;

    ColumnMap toMapOnlyHabilitada() const;

    // Stores a certificate brought from the cloud copies. On a company without settings it
    // inserts the record's settings with NFC-e off, unvalidated; on one with settings it puts
    // the certificate (and the copy's CSC, when it has one) into that row and leaves the rest
    // of the row, its NFC-e switch included, as it was. Gives the record.
    NfeConfigDto adicionarCertificado(NfeConfigDto record) const override;
    // Writes the record's emission type, contingency start and justification into its row,
    // with no validation and no new change time.
    void updateNfcContingenciaOffline(const NfeConfigDto& record) const override;
};
