"""The faces the viewer draws a DXF's text styles in.

Shape fonts (SHX) are not drawn by the viewer: the font table `bvdxffonts.txt` beside this
module maps each to an installed TrueType family. A style of TrueType fonts draws in its own
family (from the style's extended data, else from the font's file name). A line of the table
that cannot be read is skipped, and the importer reports it.
"""
import os

TABLE_NAME = "bvdxffonts.txt"
TABLE_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), TABLE_NAME)

# The face of a shape font the table does not name.
DEFAULT_FAMILY = "DejaVu Sans"


def font_key(file_name):
    """A font file named as the table names it: its base name in lower case, without ".shx"."""
    base = os.path.basename(str(file_name).replace("\\", "/")).strip().lower()
    return base[:-4] if base.endswith(".shx") else base


def is_shape_font(file_name):
    name = str(file_name).strip().lower()
    return not name.endswith((".ttf", ".ttc", ".otf"))


class FontTable:
    """The mapping of shape fonts to families, with the lines it skipped."""

    def __init__(self, families=None, problems=None):
        self.families = families or {}
        self.problems = problems or []

    @classmethod
    def read(cls, path=TABLE_PATH):
        try:
            with open(path, encoding="utf-8", errors="strict") as table:
                lines = table.read().splitlines()
        except FileNotFoundError:
            return cls()
        except (OSError, UnicodeDecodeError) as error:
            return cls(problems=[f"the font table {path} cannot be read ({error}): shape "
                                 f"fonts draw in {DEFAULT_FAMILY}"])
        families, problems = {}, []
        for number, line in enumerate(lines, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            problem = None
            name, equals, family = text.partition("=")
            name, family = font_key(name), family.strip()
            if not equals:
                problem = 'it has no "="'
            elif not name or not family:
                problem = "it names no font" if not name else "it names no family"
            elif name in families:
                problem = f'"{name}" is already mapped to {families[name]}'
            if problem:
                problems.append(f"the font table {path}, line {number}, is skipped: {problem}")
            else:
                families[name] = family
        return cls(families, problems)

    def shape_family(self, file_name):
        """The family of a shape font; None when the table does not name it."""
        return self.families.get(font_key(file_name))

    def family_of_file(self, file_name):
        """The family a font file draws in: a shape font's from the table, a TrueType font's
        from its file name (the table may name TrueType files too)."""
        if not str(file_name).strip():
            return None
        found = self.families.get(font_key(file_name))
        if found:
            return found
        if is_shape_font(file_name):
            return DEFAULT_FAMILY
        return os.path.splitext(os.path.basename(str(file_name).replace("\\", "/")))[0]

    def style_face(self, style):
        """(family, bold, italic) of a DXF text style. A style of shape fonts with a big font
        the table maps draws in the big font's face, which has the characters the big font is
        for (Hangul for the Korean big fonts) and Latin ones too."""
        family, italic, bold = style.get_extended_font_data()
        font = str(style.dxf.get("font", "") or "")
        if family and not is_shape_font(font or "x.ttf"):
            return family, bold, italic
        if is_shape_font(font):
            big = self.shape_family(style.dxf.get("bigfont", "") or "")
            if big:
                return big, False, False
        return self.family_of_file(font) or DEFAULT_FAMILY, bold, italic
