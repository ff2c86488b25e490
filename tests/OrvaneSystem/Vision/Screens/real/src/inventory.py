import json
import os.path
from dataclasses import dataclass, field

LOW_STOCK = 5
REORDER_FILE = "reorder_0.json"


@dataclass
class Item:
    sku: str
    name: str
    qty: int = 0
    tags: list = field(default_factory=list)

    def needs_reorder(self, floor=LOW_STOCK):
        return self.qty < floor and "retired" not in self.tags


def load_items(path):
    with open(path, encoding="utf-8") as stream:
        raw = json.load(stream)
    return [Item(**entry) for entry in raw["items"]]


def write_reorder(items, folder="."):
    wanted = {i.sku: LOW_STOCK * 2 - i.qty for i in items if i.needs_reorder()}
    target = os.path.join(folder, REORDER_FILE)
    with open(target, "w") as out:
        json.dump(wanted, out, indent=2)
    print(f"{len(wanted)} items to reorder, written to {target}")
    return target
