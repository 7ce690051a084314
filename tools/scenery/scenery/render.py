"""Turns SVG text into pixels."""

import io
import subprocess

from PIL import Image

_JPEG_QUALITY = 92


def rasterise(document, zoom):
    png = subprocess.run(["rsvg-convert", "--zoom", str(zoom)], input=document.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


def save(image, file):
    """Writes the file whole or not at all. Colour keeps its full resolution, or red on green would fray."""
    file.parent.mkdir(parents=True, exist_ok=True)
    partial = file.with_suffix(".partial")
    image.save(partial, "JPEG", quality=_JPEG_QUALITY, subsampling=0)
    partial.replace(file)


def contact_sheet(images, rows, upward):
    """Columns of `rows` pictures each; the map is read `upward`."""
    width, height = images[0].size
    gap = 6
    sheet = Image.new("RGB", (-(-len(images) // rows) * (width + gap) - gap, rows * height), "white")
    for index, image in enumerate(images):
        column, row = divmod(index, rows)
        sheet.paste(image, (column * (width + gap), (rows - 1 - row if upward else row) * height))
    return sheet
