#include "pages/PagesPublished.h"

TPropInfo PagesPublished::BaseRow(const TPropTable* Base, const String& Name) {
    const TPropInfo* Row = Base->Find(Name);
    if (!Row) throw EAssertionFailed("No published property " + Name);
    return *Row;
}

TPropInfo PagesPublished::BaseRow(const TPropTable* Base, const String& Name, std::optional<Int64> Default) {
    TPropInfo Row = BaseRow(Base, Name);
    Row.Default = Default;
    return Row;
}
