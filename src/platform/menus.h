// menus.h -- the menu bar of the main window and its drop-down menus, built at run time.
// Menu indices run 1..234; mnw.menu holds a handle per index.
#pragma once

namespace sylvair {

constexpr int MENU_COUNT = 235;

enum menu_item_kind { ITEM_COMMAND, ITEM_SEPARATOR, ITEM_SUBMENU };

// One entry of a menu as it stands, for readers outside the menu layer.
struct menu_entry_info {
    int kind;                     // menu_item_kind
    int id;                       // command identifier (commands and separators)
    int submenu;                  // menu index (submenus)
    int mnemonic;                 // position of the Alt letter in label, -1 none
    int checked, grayed;
    int new_column;               // starts a new column of the drop-down
    const char* label;
};

// A top-level menu on the bar; its mnemonic is its first letter.
void MACIBM_create_menu(int menu, const char* label);
// A submenu entry at the 1-based position of the parent menu.
void MACIBM_create_submenu(int parent, int menu, int position, const char* label);
// A command item; a label beginning with "-" is a separator; mnemonic is the position of the
// Alt letter in the label (-1 for none).
void MACIBM_append_menu(int menu, int id, int mnemonic, const char* label);
void MACIBM_delete_menu_item(int menu, int position);   // 0-based position
void MACIBM_delete_menu(int menu);
void MACIBM_check_menu(int menu, int id, int on);
void MACIBM_gray_menu(int menu, int id, int gray);
// 1 when command id of menu (or of its submenus) is shown greyed.
int menu_item_grayed(int menu, int id);
// The label of an existing menu, null when the index holds none.
const char* menu_label(int menu);
// Entry `position` (0-based) of a menu; 0 when there is no such entry.
int menu_entry(int menu, int position, menu_entry_info& out);

}  // namespace sylvair
