#pragma once

class PrimeiroCadastroStore;
class QObject;

namespace PrimeiroCadastroStoreFactory {

// A store over a new company record: new, empty base fields and an empty address.
PrimeiroCadastroStore* novo(QObject* parent = nullptr);

}  // namespace PrimeiroCadastroStoreFactory
