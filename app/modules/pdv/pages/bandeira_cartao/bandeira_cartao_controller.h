#pragma once

#include "app/modules/pdv/pages/bandeira_cartao/bandeira_cartao_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The brand list: every card brand, sorted and searched by its description without accents
// or case. Rows close the page themselves, so taps and additions do nothing here.
class BandeiraCartaoController : public IDefaultListController<BandeiraCartaoDto> {
public:
    QList<BandeiraCartaoDto> fetch() override;
    QList<BandeiraCartaoDto> where(const QList<BandeiraCartaoDto>& records, const QString& text) const override;
    void sort(QList<BandeiraCartaoDto>& records) const override;
    void onTap(const BandeiraCartaoDto&) override {}
    void addItem() override {}
};
