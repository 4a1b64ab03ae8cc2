#pragma once

#include <memory>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class IPontoImpressaoConfigService;

// "Pontos de impressão": the live points by name (folded to lower case without accents),
// searched word by word in name, server and port; also the list the registration tells.
class PontoImpressaoConfigBuscaController : public IDefaultListController<PontoImpressaoConfigDto> {
public:
    explicit PontoImpressaoConfigBuscaController(std::shared_ptr<IPontoImpressaoConfigService> service);

    QList<PontoImpressaoConfigDto> fetch() override;
    // Every word of the text (accents aside, blanks skipped) must be in the name, the server
    // or the port, each folded.
    QList<PontoImpressaoConfigDto> where(const QList<PontoImpressaoConfigDto>& records, const QString& text) const override;
    void sort(QList<PontoImpressaoConfigDto>& records) const override;
    void onTap(const PontoImpressaoConfigDto& record) override;
    void addItem() override;

private:
    std::shared_ptr<IPontoImpressaoConfigService> service_;
};
