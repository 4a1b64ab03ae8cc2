#pragma once

#include <memory>

#include "app/modules/fornecedor/dtos/fornecedor_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class FornecedorService;

// The list of suppliers: every live supplier by trade name, searched word by word (each word
// must be found) in the trade name, the company name, the CPF/CNPJ or the phone; a tap opens
// the supplier's form, the add button a new one.
class FornecedorBuscaController : public IDefaultListController<FornecedorDto> {
public:
    explicit FornecedorBuscaController(std::shared_ptr<FornecedorService> service);

    QList<FornecedorDto> fetch() override;
    // Names compared without accents or case; a CPF/CNPJ by its letters and digits only,
    // whatever mask either side carries.
    QList<FornecedorDto> where(const QList<FornecedorDto>& records, const QString& text) const override;
    // By trade name, without accents or case.
    void sort(QList<FornecedorDto>& records) const override;
    void onTap(const FornecedorDto& record) override;
    void addItem() override;

private:
    std::shared_ptr<FornecedorService> service_;
};
