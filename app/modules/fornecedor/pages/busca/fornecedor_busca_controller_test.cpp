#include <gtest/gtest.h>

#include "app/modules/fornecedor/pages/busca/fornecedor_busca_controller.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/testdata/app_database_test.h"

namespace fornecedor_busca_controller_test {

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Suppliers written to a real file as the supplier form writes them, listed and searched by
// the list's controller.
class FornecedorBuscaControllerTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        salvar("Zé Bebidas", "José Ferreira ME", "52998224725", "(41) 99988-7766");
        salvar("Açougue Boi Gordo", "Carnes do Sul Ltda", "11444777000161", QString());
        salvar("distribuidora Sol", "Sol Atacado S.A.", "12ABC34501DE35", "(11) 3333-4444");
        salvar("Padaria Pão Quente", "Farinha & Cia", "11222333000181", QString());
    }
    void salvar(const QString& fantasia, const QString& razao, const QString& cpfCnpj, const QString& fone) {
        FornecedorDto f;
        f.base = BaseDtoFields{};
        f.nomeFantasia = fantasia;
        f.razaoSocial = razao;
        f.cpfCnpj = cpfCnpj;
        f.fone = fone;
        service->saveOrUpdate(f);
    }
    static QStringList nomes(const QList<FornecedorDto>& fornecedores) {
        QStringList found;
        for (const FornecedorDto& f : fornecedores) found << f.nomeFantasia;
        return found;
    }

    std::shared_ptr<FornecedorService> service = std::make_shared<FornecedorService>();
    FornecedorBuscaController lista{service};
};

TEST_F(FornecedorBuscaControllerTest, EveryWordMustMatchANameTheDocumentOrThePhone) {
    const QList<FornecedorDto> todos = lista.fetch();
    EXPECT_EQ(nomes(todos), (QStringList{"Açougue Boi Gordo", "distribuidora Sol", "Padaria Pão Quente", "Zé Bebidas"}))
        << "by trade name, whatever its accents and case";
    const struct {
        QString texto;
        QStringList achados;
    } casos[] = {
        {"", {"Açougue Boi Gordo", "distribuidora Sol", "Padaria Pão Quente", "Zé Bebidas"}},
        {"   ", {"Açougue Boi Gordo", "distribuidora Sol", "Padaria Pão Quente", "Zé Bebidas"}},
        {"acougue", {"Açougue Boi Gordo"}},
        {"PÃO", {"Padaria Pão Quente"}},
        {"jose", {"Zé Bebidas"}},                            // the company name
        {"atacado", {"distribuidora Sol"}},
        {"529.982", {"Zé Bebidas"}},                         // a masked CPF, against the stored digits
        {"11.444.777/0001-61", {"Açougue Boi Gordo"}},
        {"abc345", {"distribuidora Sol"}},                   // a CNPJ of letters, in any case
        {"3333-4444", {"distribuidora Sol"}},                // the phone as typed
        {"(41)", {"Zé Bebidas"}},
        {"sol 3333", {"distribuidora Sol"}},                 // two words, each by another field
        {"são 111", {}},                                     // both words must match one supplier
        {"padaria 222", {"Padaria Pão Quente"}},
        {"padaria  quente", {"Padaria Pão Quente"}},         // empty pieces are ignored
        {"-", {"distribuidora Sol", "Zé Bebidas"}},           // never a document, but the phones hold it
        {"%", {}},
    };
    for (const auto& caso : casos) EXPECT_EQ(nomes(lista.where(todos, caso.texto)), caso.achados) << caso.texto.toStdString();
}

}  // namespace fornecedor_busca_controller_test
