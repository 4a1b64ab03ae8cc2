#pragma once

#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The static PIX settings: at most one live row, none until the first save. A row whose key
// type names no type cannot be read and fails with AppException.
class PixConfigRepositoryLocal : public BaseConfigRepositoryLocal<PixConfigDto> {
public:
    // The holder's name and city the QR code can carry (the BR Code's own limits).
    static constexpr qsizetype kMaxTitular = 25;
    static constexpr qsizetype kMaxCidade = 15;

    QString getTableName() const override { return QStringLiteral("config_pix"); }
    void create(Batch& batch) const override;

    PixConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const PixConfigDto& record) const override;
    // Settings switched on for a channel need the key, the holder (25 characters at most) and
    // the city (15 at most); switched off, anything is kept.
    void validate(const PixConfigDto& record, bool validacaoTolerante) const override;
};
