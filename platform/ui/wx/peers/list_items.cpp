#include "platform/ui/wx/peers/list_items.h"

#include <wx/arrstr.h>

#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

void SyncItems(wxItemContainer& items, const ListControl& l) {
    int n = l.ListCount();
    int have = static_cast<int>(items.GetCount());
    int pre = 0;
    while (pre < n && pre < have && Utf8(items.GetString(pre)) == l.List(pre)) ++pre;
    int suf = 0;
    while (suf < n - pre && suf < have - pre && Utf8(items.GetString(have - 1 - suf)) == l.List(n - 1 - suf)) ++suf;
    for (int i = have - suf - 1; i >= pre; --i) items.Delete(i);
    if (n - suf > pre) {
        wxArrayString add;
        for (int i = pre; i < n - suf; ++i) add.Add(Wx(l.List(i)));
        if (pre + suf == have && suf == 0)
            items.Append(add);
        else
            items.Insert(add, pre);
    }
}

}  // namespace ui::wx
